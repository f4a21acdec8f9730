"""Stavewise Matrix: the font of the two-dimensional symbols.

Each of the 256 Braille patterns U+2800-U+28FF draws a block of 2 x 4
modules, its dots being the modules Unicode gives them (dots 1, 2, 3 and 7
down the left column, 4, 5, 6 and 8 down the right); U+2800, no dot, is the
light block. Lines of glyphs stack into the symbol, so the block is exactly
one line high: the line metrics are the block, with no gap. A module is 1/8
em (0.35 mm at 8 pt, 0.53 mm at 12 pt) and square.

Dark modules on the block's edge reach BLEED past it, so that where a layout
engine rounds a line or a glyph to a pixel the neighbouring blocks' ink
overlaps instead of leaving a light seam; LibreOffice Calc places a cell's
lines up to 0.05 mm off their pitch, which the two blocks' 1/16 module each
cover at 12 pt (0.066 mm). Inside a block the dark modules of a row are one
run, and the rows abut in one outline, which a rasterizer fills without a
seam.
"""

from fractions import Fraction

import layouts

COLUMNS = 2
ROWS = 4
MODULES_PER_EM = 8
MODULE_UNITS = 128
BLEED = Fraction(1, 16)
FIRST = 0x2800
# DOT_BITS[row][column]: the pattern's bit for that module.
DOT_BITS = ((0x01, 0x08), (0x02, 0x10), (0x04, 0x20), (0x40, 0x80))


def runs(bits, row):
    """The row's dark runs as (first column, column after the last)."""
    found = []
    column = 0
    while column < COLUMNS:
        if bits & DOT_BITS[row][column]:
            start = column
            while column < COLUMNS and bits & DOT_BITS[row][column]:
                column += 1
            found.append((start, column))
        else:
            column += 1
    return found


def block_glyph(bits):
    bars = []
    for row in range(ROWS):
        top = ROWS - row
        for x0, x1 in runs(bits, row):
            bars.append((x0 - (BLEED if x0 == 0 else 0), top - 1 - (BLEED if row == ROWS - 1 else 0),
                         x1 + (BLEED if x1 == COLUMNS else 0), top + (BLEED if row == 0 else 0)))
    return layouts.Glyph("uni%04X" % (FIRST + bits), Fraction(COLUMNS), bars=tuple(bars))


def matrix():
    return layouts.FontLayout(
        stem="StavewiseMatrix", family="Stavewise Matrix",
        description="two-dimensional symbols (QR Code, Data Matrix, Aztec, PDF417), each Braille pattern "
                    "drawing a block of 2 x 4 modules",
        glyphs={FIRST + bits: block_glyph(bits) for bits in range(256)},
        units_per_module=MODULE_UNITS, modules_per_em=Fraction(MODULES_PER_EM),
        notdef_size=(Fraction(COLUMNS), Fraction(ROWS), Fraction(1, 4)),
        line_metrics=(Fraction(ROWS), Fraction(0)))
