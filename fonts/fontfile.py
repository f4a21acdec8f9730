"""The TrueType and WOFF2 files of one font layout, written with fontTools.

Everything that reaches the file is fixed by the layout and the constants here:
the timestamps are a constant and no path, user name or build date goes into
the name table, so the same sources give the same bytes on every machine.
"""

import calendar
import io
import os
from dataclasses import dataclass

from fontTools.fontBuilder import FontBuilder
from fontTools.misc.timeTools import epoch_diff
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable
from fontTools.ttLib.tables import ttProgram

import layouts

VERSION = "Version 1.000"
COPYRIGHT = "Copyright 2026 The stavewise authors"
LICENSE = "This Font Software is licensed under the SIL Open Font License, Version 1.1."
LICENSE_URL = "https://openfontlicense.org"
OCRB_NOTICE = ("The digits are OCR-B outlines from Debian's fonts-ocr-b, by Norbert Schwarz "
               "(1986, 2011; free to use, modify and distribute without limitation) and "
               "Matthew Skala (2011, 2021; public domain): see OCR-B-NOTICE.txt.")
# head.created and head.modified: a constant, so that the bytes never depend
# on when the fonts were built.
FONT_DATE = calendar.timegm((2026, 1, 1, 0, 0, 0)) - epoch_diff


@dataclass(frozen=True)
class Face:
    """One face of a family: its style name, file and PostScript suffix, and
    the style bits that tell applications which face it is."""

    name: str
    suffix: str  # after the stem and a hyphen; none for Regular
    weight: int  # OS/2 usWeightClass
    bold: bool
    italic: bool

    @property
    def fs_selection(self):
        # ITALIC 0x01, BOLD 0x20, REGULAR 0x40 (neither), USE_TYPO_METRICS 0x80
        bits = 0x0080 | (0x0001 if self.italic else 0) | (0x0020 if self.bold else 0)
        return bits if self.bold or self.italic else bits | 0x0040

    @property
    def mac_style(self):
        return (1 if self.bold else 0) | (2 if self.italic else 0)


# Every family has all four faces, drawn alike. A document or style sheet
# that asks for bold or italic then gets a face of the font instead of one
# the application makes up by thickening or slanting the outlines, which
# changes every bar's width and, slanted, the symbol a scanner sees.
FACES = (Face("Regular", "", 400, False, False),
         Face("Bold", "Bold", 700, True, False),
         Face("Italic", "Italic", 400, False, True),
         Face("Bold Italic", "BoldItalic", 700, True, True))


def file_stem(layout, face):
    """The file name without extension: the stem alone for Regular."""
    return layout.stem + ("-" + face.suffix if face.suffix else "")


def draw_rect(pen, x0, y0, x1, y1, hole=False):
    """A rectangle: clockwise as TrueType wants outer contours, or, as a hole,
    counter-clockwise."""
    corners = [(x0, y0), (x0, y1), (x1, y1), (x1, y0)]
    if hole:
        corners = [corners[0]] + corners[:0:-1]
    pen.moveTo(corners[0])
    for corner in corners[1:]:
        pen.lineTo(corner)
    pen.closePath()


def notdef_glyph(layout):
    """The missing-glyph box: an outline no symbol character can be taken for."""
    width, height, stroke = (layouts.units(v, layout.units_per_module) for v in layout.notdef_size)
    pen = TTGlyphPen(None)
    draw_rect(pen, stroke, 0, width - stroke, height)
    draw_rect(pen, 2 * stroke, stroke, width - 2 * stroke, height - stroke, hole=True)
    return pen.glyph(), width


def bar_glyph(glyph, digits, per_module):
    pen = TTGlyphPen(None)
    for rect in glyph.bars + glyph.bearers:
        draw_rect(pen, *(layouts.units(v, per_module) for v in rect))
    if glyph.digit is not None:
        digit, x, y = glyph.digit
        height = glyph.digit_height
        digits.draw(digit, pen, x * per_module, y * per_module,
                    layouts.DIGIT_CELL * height / layouts.DIGIT_HEIGHT * per_module, height * per_module)
    if glyph.indicator_tip is not None:
        digits.draw_indicator(pen, glyph.indicator_tip * per_module, layouts.DIGIT_HEIGHT * per_module)
    return pen.glyph()


def build_glyphs(layout, digits):
    """Glyph order, glyf glyphs and advances: .notdef, then by code point."""
    notdef, notdef_advance = notdef_glyph(layout)
    order = [".notdef"]
    glyphs = {".notdef": notdef}
    advances = {".notdef": notdef_advance}
    for cp in sorted(layout.glyphs):
        g = layout.glyphs[cp]
        order.append(g.name)
        glyphs[g.name] = bar_glyph(g, digits, layout.units_per_module)
        advances[g.name] = layouts.units(g.advance, layout.units_per_module)
    return order, glyphs, advances


def names(layout, face):
    ps_name = layout.stem + "-" + (face.suffix or "Regular")
    description = "Barcode font of stavewise for " + layout.description + "."
    if layout.uses_ocrb:
        description += " " + OCRB_NOTICE
    return {
        "copyright": COPYRIGHT,
        "familyName": layout.family,
        "styleName": face.name,
        "uniqueFontIdentifier": "1.000;NONE;" + ps_name,
        "fullName": layout.family + " " + face.name,
        "version": VERSION,
        "psName": ps_name,
        "manufacturer": "The stavewise authors",
        "description": description,
        "licenseDescription": LICENSE,
        "licenseInfoURL": LICENSE_URL,
        "typographicFamily": layout.family,
        "typographicSubfamily": face.name,
    }


def glyph_extent(fb):
    """The highest and lowest point any glyph draws."""
    glyf = fb.font["glyf"]
    drawn = [glyf[n] for n in fb.font.getGlyphOrder() if glyf[n].numberOfContours]
    return max(g.yMax for g in drawn), min(g.yMin for g in drawn)


def vertical_metrics(fb, layout=None):
    """Line metrics that hold every glyph, and a little room below the baseline."""
    top, bottom = glyph_extent(fb)
    if layout is not None:
        top += layouts.units(layout.headroom, layout.units_per_module)
    return top, min(bottom, 0) - fb.font["head"].unitsPerEm // 8


def line_metrics(layout, fb):
    """The line's ascender and descender, and the Windows clipping extent
    (usWinAscent, usWinDescent), which must hold every glyph's ink."""
    if layout.line_metrics is None:
        ascender, descender = vertical_metrics(fb, layout)
        return ascender, descender, ascender, -descender
    ascender, descender = (layouts.units(v, layout.units_per_module) for v in layout.line_metrics)
    top, bottom = glyph_extent(fb)
    return ascender, descender, max(top, ascender), max(-bottom, -descender)


def setup_unhinted(font):
    """Keep renderers from hinting the bars on their own.

    FreeType runs its auto-hinter on TrueType fonts that carry no instructions
    at all, and the auto-hinter moves and rounds stems: bar widths would then
    depend on the size. A control-value program that only switches on dropout
    control (so that thin bars never vanish) marks the font as natively hinted,
    and the glyphs, which have no instructions, are scaled exactly. The gasp
    entry asks for grey smoothing at every size.
    """
    program = ttProgram.Program()
    program.fromAssembly(["PUSHW[ ]", "511", "SCANCTRL[ ]", "PUSHB[ ]", "4", "SCANTYPE[ ]"])
    font["prep"] = newTable("prep")
    font["prep"].program = program
    font["gasp"] = newTable("gasp")
    font["gasp"].gaspRange = {0xFFFF: 0x000F}
    font["maxp"].maxStackElements = 1


def build_font(layout, digits, face):
    fb = FontBuilder(layout.units_per_em, isTTF=True)
    fb.font.recalcTimestamp = False
    fb.updateHead(created=FONT_DATE, modified=FONT_DATE, lowestRecPPEM=16, macStyle=face.mac_style)
    order, glyphs, advances = build_glyphs(layout, digits)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap({cp: g.name for cp, g in sorted(layout.glyphs.items())})
    fb.setupGlyf(glyphs)
    glyf = fb.font["glyf"]
    fb.setupHorizontalMetrics({
        n: (advances[n], glyf[n].xMin if glyf[n].numberOfContours else 0) for n in order})
    ascender, descender, win_ascent, win_descent = line_metrics(layout, fb)
    fb.setupHorizontalHeader(ascent=ascender, descent=descender, lineGap=0)
    fb.setupNameTable(names(layout, face))
    fb.setupOS2(version=4, fsType=0, achVendID="NONE",
                usWeightClass=face.weight, fsSelection=face.fs_selection,
                sTypoAscender=ascender, sTypoDescender=descender, sTypoLineGap=0,
                usWinAscent=win_ascent, usWinDescent=win_descent,
                ulCodePageRange1=1,  # Latin 1
                sCapHeight=ascender, sxHeight=ascender)
    fb.setupPost(keepGlyphNames=True, isFixedPitch=0,
                 underlinePosition=descender // 2, underlineThickness=layout.units_per_em // 16)
    setup_unhinted(fb.font)
    return fb.font


def save(font, path, flavor=None):
    font.flavor = flavor
    font.recalcTimestamp = False
    font.save(path)


def write_font(layout, digits, outdir):
    """The layout's four faces, each as TrueType and WOFF2."""
    for face in FACES:
        stem = file_stem(layout, face)
        ttf = io.BytesIO()
        save(build_font(layout, digits, face), ttf)
        with open(os.path.join(outdir, "ttf", stem + ".ttf"), "wb") as f:
            f.write(ttf.getvalue())
        ttf.seek(0)
        # Compressed from the TrueType bytes, so that both files hold the same font.
        web = TTFont(ttf, recalcTimestamp=False)
        save(web, os.path.join(outdir, "woff2", stem + ".woff2"), flavor="woff2")
