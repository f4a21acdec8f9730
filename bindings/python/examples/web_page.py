#!/usr/bin/python3
"""A page of labels in HTML, rendered to PDF by WeasyPrint: the barcodes are
text in the stavewise fonts, loaded with @font-face from font_file().

Usage: web_page.py OUT.pdf [OUT.html]

The same labels and layout as label_sheet.py (samples.py), so the two can be
compared; any page that loads the fonts this way draws scannable symbols.
"""
import html
import pathlib
import sys

import weasyprint

import stavewise
from samples import LABEL_MM, LABELS, PAGE_MM, POINT_SIZES, label_box_mm

# Barcode text must be laid out glyph by glyph: no kerning, no ligatures, no
# collapsed spaces (Code 128 and the two-of-five pairs draw bars with them).
STYLE = """
@page { size: %(width)smm %(height)smm; margin: 0 }
body { margin: 0; font-family: "DejaVu Sans", sans-serif; font-size: 8pt }
section { position: relative; width: %(width)smm; height: %(height)smm; break-after: page }
.label { position: absolute; width: %(label_width)smm; height: %(label_height)smm; text-align: center }
.bars { position: absolute; left: 0; right: 0; bottom: 30%%; white-space: pre; line-height: 1;
        font-kerning: none; font-variant-ligatures: none; letter-spacing: 0 }
.text { position: absolute; left: 0; right: 0; bottom: 8%%; white-space: pre }
"""


def font_faces(keywords):
    faces = {}
    for keyword in keywords:
        info = stavewise.keywords()[keyword]
        url = pathlib.Path(stavewise.font_file(keyword)).as_uri()
        faces[info.font_family] = f'@font-face {{ font-family: "{info.font_family}"; src: url("{url}") }}'
    return "\n".join(faces.values())


def label_html(index, keyword, data, options):
    bars, text = stavewise.encode(keyword + "_ALL", data, *options).split("\n", 1)
    _, left, top = label_box_mm(index)
    info = stavewise.keywords()[keyword]
    size = POINT_SIZES.get(keyword, 12)
    text = "" if info.font_draws_text else f'<div class="text">{html.escape(text)}</div>'
    return (f'<div class="label" style="left: {left}mm; top: {top}mm">'
            f'<div class="bars" style="font-family: \'{info.font_family}\'; font-size: {size}pt">{html.escape(bars)}</div>'
            f'{text}</div>')


def page_html(labels):
    pages = {}
    for index, (keyword, data, options) in enumerate(labels):
        pages.setdefault(label_box_mm(index)[0], []).append(label_html(index, keyword, data, options))
    style = STYLE % {"width": PAGE_MM[0], "height": PAGE_MM[1], "label_width": LABEL_MM[0],
                     "label_height": LABEL_MM[1]}
    body = "".join("<section>" + "".join(page) + "</section>" for page in pages.values())
    faces = font_faces({keyword for keyword, _, _ in labels})
    return f"<!DOCTYPE html><html><head><meta charset='utf-8'><style>{faces}{style}</style></head><body>{body}</body></html>"


def web_page(pdf_path, labels, html_path=None):
    document = page_html(labels)
    if html_path:
        pathlib.Path(html_path).write_text(document, encoding="utf-8")
    weasyprint.HTML(string=document).write_pdf(pdf_path)


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    web_page(sys.argv[1], LABELS, sys.argv[2] if len(sys.argv) == 3 else None)
