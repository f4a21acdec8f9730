#!/usr/bin/python3
"""A sheet of labels with reportlab: each label is one barcode, set in its
stavewise font, with its human-readable text under it in Helvetica.

Usage: label_sheet.py OUT.pdf

label_sheet(path, labels) takes any list of (keyword, data, options), laid
out as samples.py says.
"""
import sys

from reportlab.lib.pagesizes import A4
from reportlab.lib.units import mm
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.pdfgen import canvas

import stavewise
from samples import COLUMNS, LABEL_MM, LABELS, POINT_SIZES, ROWS, label_box_mm

LABEL_WIDTH, LABEL_HEIGHT = LABEL_MM[0] * mm, LABEL_MM[1] * mm
# Room left on each side of a label; the fonts carry their quiet zones.
PADDING = 3 * mm
TEXT_SIZE = 8


def register_font(keyword):
    """The keyword's font under its family name, registered once."""
    info = stavewise.keywords()[keyword]
    if info.font_family not in pdfmetrics.getRegisteredFontNames():
        pdfmetrics.registerFont(TTFont(info.font_family, stavewise.font_file(keyword)))
    return info.font_family


def label_box(index):
    """(left, bottom) of label index on its page, in points."""
    _, left, top = label_box_mm(index)
    return left * mm, A4[1] - top * mm - LABEL_HEIGHT


def draw_label(page, index, keyword, data, options):
    bars, text = stavewise.encode(keyword + "_ALL", data, *options).split("\n", 1)
    family = register_font(keyword)
    size = POINT_SIZES.get(keyword, 12)
    # Shrink a long symbol to the label rather than cut it.
    width = pdfmetrics.stringWidth(bars, family, size)
    if width > LABEL_WIDTH - 2 * PADDING:
        size *= (LABEL_WIDTH - 2 * PADDING) / width
        width = LABEL_WIDTH - 2 * PADDING
    left, bottom = label_box(index)
    page.setFont(family, size)
    page.drawString(left + (LABEL_WIDTH - width) / 2, bottom + LABEL_HEIGHT * 0.3, bars)
    if not stavewise.keywords()[keyword].font_draws_text:
        page.setFont("Helvetica", TEXT_SIZE)
        page.drawCentredString(left + LABEL_WIDTH / 2, bottom + LABEL_HEIGHT * 0.1, text)


def label_sheet(path, labels):
    page = canvas.Canvas(path, pagesize=A4, invariant=True)
    for index, (keyword, data, options) in enumerate(labels):
        if index and index % (COLUMNS * ROWS) == 0:
            page.showPage()
        draw_label(page, index, keyword, data, options)
    page.save()


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    label_sheet(sys.argv[1], LABELS)
