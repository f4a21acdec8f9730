"""The fonts of the linear symbols that libzint encodes: USPS Intelligent
Mail's four bar states and the rows of GS1 DataBar Expanded (and Expanded
Stacked), whose separator rows are drawn under the row above them.

DataBar Limited needs no font of its own: its elements are those of the
DataBar font (layouts.databar), up to 9 modules wide and 33 tall, more than
the 10 modules Limited needs.
"""

from fractions import Fraction

import layouts as L

# Intelligent Mail, in the POSTNET font's inches (layouts.POSTNET_*): at 12 pt
# an em of 1100 units is 1/6 in, so 6600 units are an inch. USPS-B-3200 gives
# 20 to 24 bars per inch, bars 0.015 to 0.025 in wide, a full bar 0.125 to
# 0.165 in, a tracker 0.039 to 0.057 in. The nominal pitch, width and a
# tracker and full bar inside those ranges:
IMB_PITCH = L.POSTNET_PITCH   # 300 units: 22 bars per inch
IMB_BAR = L.POSTNET_BAR       # 132 units: 0.020 in
IMB_TRACKER = 330             # 0.050 in
IMB_EXTENSION = 330           # 0.050 in above (ascender) or below (descender) the tracker
IMB_FULL = IMB_TRACKER + 2 * IMB_EXTENSION  # 990 units: 0.150 in
IMB_CLEAR_ABOVE = 185         # 0.028 in, USPS's clear zone above the bars

# The letters the USPS names the states by (src/postal/PostalCommon.h):
# (letter, reaches down, reaches up).
IMB_STATES = (("T", False, False), ("A", False, True), ("D", True, False), ("F", True, True))


def imb():
    u = L.postnet_units
    glyphs = {}
    for letter, down, up in IMB_STATES:
        y0 = 0 if down else u(IMB_EXTENSION)
        y1 = u(IMB_FULL) if up else u(IMB_EXTENSION + IMB_TRACKER)
        name = {"T": "imb_tracker", "A": "imb_ascender", "D": "imb_descender", "F": "imb_full"}[letter]
        glyphs[ord(letter)] = L.Glyph(name, Fraction(1), ((0, y0, u(IMB_BAR), y1),))
    # Chromium rounds a line's ascent to whole CSS pixels; with the full bars
    # reaching exactly to it, a symbol first on a printed page lost up to a
    # pixel of their tops. USPS's clear zone above the symbol (0.028 in) is
    # white anyway, so the line carries it.
    return L.FontLayout("StavewiseIntelligentMail", "Stavewise Intelligent Mail",
                        "USPS Intelligent Mail barcode (IntelligentMail)", glyphs,
                        units_per_module=IMB_PITCH,
                        modules_per_em=u(L.POSTNET_UNITS_PER_EM),
                        notdef_size=(3, u(IMB_FULL), u(IMB_BAR) / 2),
                        headroom=u(IMB_CLEAR_ABOVE))


# DataBar Expanded: ISO/IEC 24724 asks for rows 34 modules tall, one more than
# DataBar-14's, and three separator rows of one module between the rows of a
# stacked symbol. A line is a row with its separator rows under it, so each
# line is 37 modules and the font's line height is exactly that: lines set
# with single spacing stack into the symbol.
EXPANDED_ROW = 34
SEPARATOR_ROWS = 3
EXPANDED_LINE = EXPANDED_ROW + SEPARATOR_ROWS
WIDEST = 9
# Code points of the elements with separator modules under them, as the
# encoder names them (src/databar/DataBarRowsCommon.h).
FIRST_SEPARATED = 0x100


def expanded_elements(width, dark, separators):
    """The rectangles of a run of `width` equal columns: the row's module if
    dark, and separator row k's (k = 0 under the row) for each bit k set."""
    rects = []
    if dark:
        rects.append((0, SEPARATOR_ROWS, width, EXPANDED_LINE))
    for k in range(SEPARATOR_ROWS):
        if separators >> k & 1:
            top = SEPARATOR_ROWS - k
            rects.append((0, top - 1, width, top))
    return tuple(rects)


# Dark modules on a glyph's edge reach this far past it, left, right, up
# (the row's top) and down (the last separator row's foot), as Stavewise
# Matrix's do: LibreOffice Writer places each glyph and each line on a grid
# of its own, up to 0.1 pt from where the advances put it, and where two dark
# modules met exactly at an edge its PDF printed a white seam, a dot or two
# wide at 1200 dpi, across the bars split at glyph edges, the separator rows
# and the joins of stacked lines. The rows' heights and the advances stay as
# they are; a module reads back where and as wide as it is.
EXPANDED_BLEED = Fraction(1, 18)


def bleed_expanded(rects, width):
    """The rectangles of a glyph `width` modules wide with each side that lies
    on the glyph's box moved EXPANDED_BLEED outwards."""
    b = EXPANDED_BLEED
    return tuple((x0 - b if x0 == 0 else x0, y0 - b if y0 == 0 else y0,
                  x1 + b if x1 == width else x1, y1 + b if y1 == EXPANDED_LINE else y1)
                 for x0, y0, x1, y1 in rects)


def databar_expanded():
    glyphs = {}
    for w in range(1, WIDEST + 1):
        glyphs[ord("a") + w - 1] = L.Glyph("space_%d" % w, Fraction(w))
        glyphs[ord("A") + w - 1] = L.Glyph("bar_%d" % w, Fraction(w), bleed_expanded(expanded_elements(w, True, 0), w))
    for separators in range(1, 1 << SEPARATOR_ROWS):
        for dark in (0, 1):
            for w in range(1, WIDEST + 1):
                cp = FIRST_SEPARATED + ((separators - 1) * 2 + dark) * WIDEST + w - 1
                # Runs of one element can be split where the modules under it
                # change, so these are bearers: the ink-spread variants do not
                # narrow them, which would open a gap inside an element.
                glyphs[cp] = L.Glyph("%s_%d_sep%d" % ("bar" if dark else "space", w, separators),
                                     Fraction(w), bearers=bleed_expanded(expanded_elements(w, dark, separators), w))
    return L.FontLayout("StavewiseDataBarExpanded", "Stavewise DataBar Expanded",
                        "GS1 DataBar Expanded and Expanded Stacked (GS1DatabarExpanded, GS1DatabarExpandedStacked)",
                        glyphs, units_per_module=L.DATABAR_MODULE,
                        modules_per_em=Fraction(L.DATABAR_MODULES_PER_EM),
                        notdef_size=(8, EXPANDED_ROW, 1),
                        line_metrics=(Fraction(EXPANDED_LINE), Fraction(0)))
