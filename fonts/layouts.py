"""Which code point draws which symbol character, font by font.

The encoders fix the code points; the pattern tables fix the bars. This module
joins the two and adds the geometry that belongs to a font rather than to a
standard: the module size, bar heights, and the quiet zones carried as side
bearings by glyphs that only ever start or only ever end a symbol. A font gets
exactly the code points its keywords can emit, so a character that does not
belong shows up as a missing glyph instead of drawing wrong bars.

All geometry is in modules (exact fractions) and converted to font units in
one place (`units`), which checks that every edge is a whole number of units
of the font's grid.
"""

from dataclasses import dataclass, replace
from fractions import Fraction
from typing import Dict, Optional, Tuple

import patterns as P

# One module is 1/16 em: a point size gives a known X-dimension, and a whole
# number of pixels per module at 16 ppem steps.
MODULES_PER_EM = 16
MODULE = 64

# Wide elements of two-width symbologies, in modules. 3:1 is inside each of
# their standards' ranges and keeps every edge on the module grid. Code 39
# takes 2.5:1: ZXing rejects a Code 39 character whose widest space is more
# than three times its widest bar, and '$', '/', '+' and '%' (every shift of
# Full ASCII) have only narrow bars, so at 3:1 one pixel of rounding (12 pt at
# 300 dpi, for one) loses the symbol.
WIDE = 3
CODE39_WIDE = Fraction(5, 2)

# Quiet zones in modules.
QUIET = 10

# Bar heights in modules.
LINEAR_HEIGHT = 24       # 6.35 mm at 12 pt: the linear symbologies' usual minimum
ITF_BEARER = 4
ITF_BAR = 32
EAN_DATA_HEIGHT = 69     # 22.85 mm at 15 pt, GS1's nominal
EAN_GUARD_EXTENSION = 5  # guard bars reach this far below the data bars
ADDON_BAR_TOP = 63
ADDON_DIGIT_BOTTOM = 65
DATABAR_HEIGHT = 33

# DataBar-14 names every element by its own glyph, so a renderer that rounds
# each advance to whole pixels (hinted layout does) moves every edge. 14
# modules to the em make 10 pt at 300 dpi 2.98 pixels per module, so that
# rounding there stays under a tenth of a module per element, where 1/16 em
# (2.6 pixels) lost a symbol to one decoder.
DATABAR_MODULES_PER_EM = 14
DATABAR_MODULE = 72

# Human-readable digits: 8 modules tall in a 7-module cell.
DIGIT_HEIGHT = 8
DIGIT_CELL = 7

# POSTNET works in inches, not modules: at 12 pt (1/6 in) an em of 1100 units
# makes 50 units 1/132 in, so the USPS nominal sizes are whole numbers. Its
# module is the bar pitch.
POSTNET_UNITS_PER_EM = 1100
POSTNET_PITCH = 300        # 22 bars per inch
POSTNET_BAR = 132          # 0.020 in
POSTNET_TALL = 825         # 0.125 in
POSTNET_SHORT = 330        # 0.050 in
POSTNET_QUIET = 825        # 1/8 in

# Layout engines place each glyph with an error of a few thousandths of an em
# (LibreOffice does); a bearer bar that ran exactly to its glyph's edges would
# show a white hairline at such a join. It runs this far into each neighbour,
# where the neighbour's bearer lies anyway.
BEARER_OVERLAP = Fraction(1, 8)

# The ink-spread variants: bars narrowed by these percentages of a module,
# half on each side, so that every space widens by the same amount and no
# advance changes.
BAR_WIDTH_REDUCTIONS = (10, 20)


@dataclass
class Glyph:
    """One glyph: its advance and rectangles (x0, y0, x1, y1), in modules."""

    name: str
    advance: Fraction
    # The symbol's bars, which the ink-spread variants narrow.
    bars: Tuple[Tuple[Fraction, Fraction, Fraction, Fraction], ...] = ()
    # Bearer bars, which keep their size in every variant.
    bearers: Tuple[Tuple[Fraction, Fraction, Fraction, Fraction], ...] = ()
    # An OCR-B digit d drawn in the DIGIT_CELL x DIGIT_HEIGHT cell at (x, y),
    # or in that cell scaled to a smaller digit height.
    digit: Optional[Tuple[int, Fraction, Fraction]] = None
    digit_height: Fraction = Fraction(DIGIT_HEIGHT)
    # OCR-B's '>' with its tip at x, standing on the baseline as the digits do.
    indicator_tip: Optional[Fraction] = None


@dataclass
class FontLayout:
    """A font: its names, grid, and the glyph of each code point, in modules."""

    stem: str
    family: str
    description: str
    glyphs: Dict[int, Glyph]
    units_per_module: int = MODULE
    modules_per_em: Fraction = Fraction(MODULES_PER_EM)
    notdef_size: Tuple[Fraction, Fraction, Fraction] = (8, LINEAR_HEIGHT, 1)
    uses_ocrb: bool = False
    # White above the tallest glyph, in modules, inside the line's ascent.
    headroom: Fraction = Fraction(0)
    # Ascender and descender of the line, in modules, where lines of glyphs
    # stack into one symbol; None for the line that holds every glyph.
    line_metrics: Optional[Tuple[Fraction, Fraction]] = None

    @property
    def units_per_em(self):
        return units(self.modules_per_em, self.units_per_module)


def units(modules, units_per_module):
    """Font units of a length in modules; it must come out whole."""
    value = Fraction(modules) * units_per_module
    assert value.denominator == 1, (modules, units_per_module)
    return int(value)


def element_rects(widths, bar_first, x, y0, y1):
    """Rectangles (in modules) of the bars among the element widths, from x on."""
    rects = []
    bar = bar_first
    for w in widths:
        w = Fraction(w)
        if bar:
            rects.append((x, y0, x + w, y1))
        x += w
        bar = not bar
    return rects, x


def module_glyph(name, widths, bar_first, y0, y1, lead=0, trail=0, bearers=()):
    """A glyph of elements standing from y0 to y1 (modules), with side bearings.

    `lead` and `trail` are the quiet zones (modules) before and after the
    elements; `bearers` are further rectangles in modules.
    """
    rects, end = element_rects(widths, bar_first, Fraction(lead), y0, y1)
    return Glyph(name, end + trail, tuple(rects), tuple(bearers))


def linear(name, widths, lead=0, trail=0, gap=0):
    """A bar-first glyph of the plain linear symbologies (24 X tall)."""
    return module_glyph(name, widths, True, 0, LINEAR_HEIGHT, lead, trail + gap)


PUNCTUATION = {
    "-": "hyphen", ".": "period", " ": "space", "$": "dollar", "/": "slash",
    "+": "plus", "%": "percent", ":": "colon", "*": "asterisk",
}


def char_name(prefix, char):
    return prefix + "_" + PUNCTUATION.get(char, char)


def code128():
    roles = {98: "_shift", 99: "_codeC", 100: "_codeB", 102: "_fnc1",
             103: "_startA", 104: "_startB", 105: "_startC", 106: "_stop"}
    glyphs = {}
    for value, widths in enumerate(P.CODE128):
        cp = value + 32 if value <= 94 else value + 132
        name = "c128_v%03d%s" % (value, roles.get(value, ""))
        lead = QUIET if 103 <= value <= 105 else 0
        trail = QUIET if value == 106 else 0
        glyphs[cp] = linear(name, widths, lead, trail)
    return FontLayout("StavewiseCode128", "Stavewise Code 128",
                      "Code 128 and GS1-128 (Code128A, Code128B, Code128C, Code128Auto, UCCEAN)",
                      glyphs)


def code39():
    # '*' both starts and ends a symbol, so no glyph can carry a quiet zone.
    glyphs = {ord(c): linear(char_name("c39", c), P.binary_widths(p, CODE39_WIDE), gap=1)
              for c, p in P.CODE39.items()}
    glyphs[ord("*")].name = "c39_startstop"
    return FontLayout("StavewiseCode39", "Stavewise Code 39",
                      "Code 39 and Code 39 Full ASCII (Code39, Code39ASCII)", glyphs)


CODE93_CHARS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%"
CODE93_SHIFTS = ("dollar", "percent", "slash", "plus")


def code93():
    glyphs = {}
    for value, widths in enumerate(P.CODE93):
        if value < len(CODE93_CHARS):
            char = CODE93_CHARS[value]
            cp, name = ord(char), char_name("c93", char)
        else:
            cp = 193 + value - len(CODE93_CHARS)
            name = "c93_shift_" + CODE93_SHIFTS[value - len(CODE93_CHARS)]
        glyphs[cp] = linear(name, widths)
    glyphs[197] = linear("c93_start", P.CODE93_FRAME, lead=QUIET)
    glyphs[198] = linear("c93_stop", P.CODE93_FRAME + "1", trail=QUIET)
    return FontLayout("StavewiseCode93", "Stavewise Code 93", "Code 93 (Code93)", glyphs)


def codabar():
    # The data brings its own start and stop letters: no quiet zone in the font.
    glyphs = {ord(c): linear(char_name("cbar", c), P.binary_widths(p, WIDE), gap=1)
              for c, p in P.CODABAR.items()}
    return FontLayout("StavewiseCodabar", "Stavewise Codabar", "Codabar (Codabar)", glyphs)


def plessey():
    glyphs = {ord("0") + d: linear("msi_%d" % d, P.plessey_digit_widths(d)) for d in range(10)}
    # The start ends in a space and the stop in a bar, so the quiet zones are
    # simply added outside.
    glyphs[ord("{")] = linear("msi_start", P.PLESSEY_START, lead=QUIET)
    glyphs[ord("}")] = linear("msi_stop", P.PLESSEY_STOP, trail=QUIET)
    return FontLayout("StavewisePlessey", "Stavewise Modified Plessey",
                      "Modified Plessey (ModifiedPlessy)", glyphs)


def postnet_units(u):
    """A POSTNET length in font units (of its 1100-unit em) as modules."""
    return Fraction(u, POSTNET_PITCH)


def postnet_bar(x, tall):
    return (x, 0, x + postnet_units(POSTNET_BAR), postnet_units(POSTNET_TALL if tall else POSTNET_SHORT))


def postnet():
    glyphs = {}
    for d, bars in enumerate(P.POSTNET):
        rects = tuple(postnet_bar(i, b == "1") for i, b in enumerate(bars))
        glyphs[ord("0") + d] = Glyph("postnet_%d" % d, Fraction(len(bars)), rects)
    quiet = postnet_units(POSTNET_QUIET)
    glyphs[ord("{")] = Glyph("postnet_start", quiet + 1, (postnet_bar(quiet, True),))
    glyphs[ord("}")] = Glyph("postnet_stop", postnet_units(POSTNET_BAR) + quiet, (postnet_bar(0, True),))
    return FontLayout("StavewisePOSTNET", "Stavewise POSTNET", "USPS POSTNET (POSTNET)", glyphs,
                      units_per_module=POSTNET_PITCH,
                      modules_per_em=postnet_units(POSTNET_UNITS_PER_EM),
                      notdef_size=(5, postnet_units(POSTNET_TALL), postnet_units(POSTNET_BAR)))


def pair_code_point(value):
    return value + 32 if value <= 90 else value + 100


def pair_widths(value):
    """Interleave two digits: the first on the bars, the second on the spaces."""
    bars = P.two_of_five_widths(value // 10, WIDE)
    spaces = P.two_of_five_widths(value % 10, WIDE)
    return tuple(w for pair in zip(bars, spaces) for w in pair)


def interleaved_glyphs(make):
    """The hundred digit-pair glyphs, each made by make(name, widths)."""
    return {pair_code_point(v): make("pair_%02d" % v, pair_widths(v)) for v in range(100)}


def i2of5():
    glyphs = interleaved_glyphs(linear)
    glyphs[ord("{")] = linear("i25_start", P.I2OF5_START, lead=QUIET)
    glyphs[ord("}")] = linear("i25_stop", P.I2OF5_STOP, trail=QUIET)
    return FontLayout("StavewiseI2of5", "Stavewise Interleaved 2 of 5",
                      "Interleaved 2 of 5 (I2of5)", glyphs)


ITF_TOP = ITF_BEARER + ITF_BAR


def itf(name, widths, lead=0, trail=0, vertical=None):
    """An ITF-14 glyph: bars between bearers that run across its whole advance.

    The horizontal bearers reach BEARER_OVERLAP into the neighbouring glyphs.
    `vertical` is the x (modules) of a vertical bearer, which the side bearing
    on its side includes; it stands between the horizontal bearers so that no
    two contours overlap.
    """
    advance = lead + sum(Fraction(w) for w in widths) + trail
    left, right = -BEARER_OVERLAP, advance + BEARER_OVERLAP
    bearers = [(left, 0, right, ITF_BEARER), (left, ITF_TOP, right, ITF_TOP + ITF_BEARER)]
    if vertical is not None:
        bearers.append((vertical, ITF_BEARER, vertical + ITF_BEARER, ITF_TOP))
    return module_glyph(name, widths, True, ITF_BEARER, ITF_TOP, lead, trail, bearers)


# Inside a bearer frame the scanner sees exactly where the quiet zone ends,
# and ZXing insists on the full 10 X measured from the start pattern; 2 X more
# keep the symbol readable when rendering rounds those widths.
ITF_FRAME_QUIET = 12


def itf14():
    glyphs = interleaved_glyphs(itf)
    glyphs[ord("{")] = itf("itf_start", P.I2OF5_START, lead=QUIET)
    glyphs[ord("}")] = itf("itf_stop", P.I2OF5_STOP, trail=QUIET)
    glyphs[ord("|")] = itf("itf_start_rectangle", P.I2OF5_START,
                           lead=ITF_BEARER + ITF_FRAME_QUIET, vertical=0)
    stop_width = sum(int(w) for w in P.I2OF5_STOP)
    glyphs[ord("~")] = itf("itf_stop_rectangle", P.I2OF5_STOP,
                           trail=ITF_FRAME_QUIET + ITF_BEARER,
                           vertical=stop_width + ITF_FRAME_QUIET)
    layout = FontLayout("StavewiseITF14", "Stavewise ITF-14", "ITF-14 with bearer bars (ITF14)",
                        glyphs)
    layout.notdef_size = (8, ITF_TOP + ITF_BEARER, 1)
    return layout


def industrial():
    def digit(d):
        widths = P.two_of_five_widths(d, WIDE)
        return linear("ind_%d" % d, tuple(x for w in widths for x in (w, 1)))

    glyphs = {ord("0") + d: digit(d) for d in range(10)}
    glyphs[ord("{")] = linear("ind_start", P.INDUSTRIAL_START, lead=QUIET)
    glyphs[ord("}")] = linear("ind_stop", P.INDUSTRIAL_STOP, trail=QUIET)
    return FontLayout("StavewiseIndustrial2of5", "Stavewise Industrial 2 of 5",
                      "Industrial 2 of 5 (Industrial2of5)", glyphs)


@dataclass(frozen=True)
class EanStyle:
    """How an EAN/UPC font draws its symbol: where the bars stand (modules
    above the baseline) and whether each data glyph shows its digit."""

    stem_suffix: str
    family_suffix: str
    guard_bottom: int
    digits_under_bars: bool

    @property
    def data_bottom(self):
        return self.guard_bottom + EAN_GUARD_EXTENSION

    @property
    def top(self):
        return self.data_bottom + EAN_DATA_HEIGHT


# GS1's retail look: every data glyph draws its digit in OCR-B under its bars,
# which end a module above the digits; the guard bars reach 5 X lower, down
# between the digit groups.
RETAIL = EanStyle("", "", DIGIT_HEIGHT + 1 - EAN_GUARD_EXTENSION, True)
# Bars only, for users who set the digits themselves.
BARS_ONLY = EanStyle("Bars", " Bars", 0, False)


def ean_sets(sets, y0, y1, digit_bottom=None):
    """Digit glyphs of the named sets: (prefix, first code point, kind), each
    with its OCR-B digit from digit_bottom up when that is given."""
    glyphs = {}
    for prefix, base, kind in sets:
        for d in range(10):
            widths = P.ean_g(d) if kind == "G" else P.EAN_L[d]
            glyph = module_glyph("%s%d" % (prefix, d), widths, kind == "R", y0, y1)
            if digit_bottom is not None:
                glyph.digit = (d, 0, digit_bottom)
            glyphs[base + d] = glyph
    return glyphs


def data_sets(sets, style):
    return ean_sets(sets, style.data_bottom, style.top, 0 if style.digits_under_bars else None)


def guard(name, modules, y0, y1, lead=0, trail=0):
    widths, bar_first = P.modules_to_widths(modules)
    return module_glyph(name, widths, bar_first, y0, y1, lead, trail)


def guards(glyphs, style, sets):
    """The guard glyphs of `sets`: code point, name, pattern, quiet zones."""
    for cp, name, modules, lead, trail in sets:
        glyphs[ord(cp)] = guard(name, modules, style.guard_bottom, style.top, lead, trail)


EAN_QUIET_LEFT = 11
EAN_QUIET_RIGHT = 7
UPCA_QUIET = 9
UPCE_QUIET_LEFT = 9

# GS1 prints a symbol's outside digits in its quiet zones. An outside digit
# glyph ('!' to '*') only ever stands before the start guard in EAN-13 and
# UPC-E, whose glyph carries the quiet zone as its left bearing; so it has no
# advance and draws its digit to its right, over that bearing, and the
# symbol is no wider than its quiet zones. Its 7 X cell starts 1.75 X into
# the zone: the digit ends 1.2 X before UPC-E's start guard (9 X zone) and
# 3.2 X before EAN-13's (11 X). UPC-E's check digit is the same glyph after
# the end guard, so it stands past that guard's 7 X zone: one glyph cannot lie
# inside the zone before a symbol and inside the zone after one.
OUTSIDE_DIGIT_X = Fraction(7, 4)
# UPC-A's outside digits are smaller, as GS1 draws them: 6 X where the others
# are 8 X. The first- and check-digit glyphs inside the guards draw them (each
# knows its digit), into the 9 X quiet zones, 1.2 X from the guards; UPC-A's
# outside digit glyphs are then empty.
UPCA_OUTSIDE_HEIGHT = 6
UPCA_FIRST_DIGIT_X = Fraction(-35, 4)   # the cell, from the first-digit glyph's origin
UPCA_CHECK_DIGIT_X = Fraction(21, 2)    # from the check-digit glyph's origin


def outside_digits(draw=True):
    """Human-readable digits '!' to '*' for the quiet zone before the start
    guard: no advance, OCR-B, no bars; or, where other glyphs draw them,
    empty."""
    return {33 + d: Glyph("hrt_%d" % d, Fraction(0), digit=(d, OUTSIDE_DIGIT_X, 0) if draw else None)
            for d in range(10)}


def ean_layout(stem, family, style, symbols, keywords, glyphs):
    what = "digits under the bars" if style.digits_under_bars else "bars only"
    return FontLayout(stem + style.stem_suffix, family + style.family_suffix,
                      "%s, %s (%s)" % (symbols, what, keywords),
                      glyphs, notdef_size=(8, style.top, 1), uses_ocrb=True)


def ean(style):
    glyphs = data_sets((("L", 48, "L"), ("G", 111, "G"), ("R", 97, "R")), style)
    glyphs.update(outside_digits())
    guards(glyphs, style, (("[", "guard_left", P.EAN_NORMAL_GUARD, EAN_QUIET_LEFT, 0),
                           ("-", "guard_centre", P.EAN_CENTRE_GUARD, 0, 0),
                           ("]", "guard_right", P.EAN_NORMAL_GUARD, 0, EAN_QUIET_RIGHT),
                           ("{", "guard_upce_start", P.EAN_NORMAL_GUARD, UPCE_QUIET_LEFT, 0),
                           ("}", "guard_upce_end", P.UPCE_END_GUARD, 0, EAN_QUIET_RIGHT)))
    if style.digits_under_bars:
        # GS1's light-margin indicator after EAN-13 and EAN-8, which both end
        # with this guard: '>' in the right quiet zone, its tip on the zone's
        # outer edge. The Bars fonts leave the human-readable line to the user.
        end = glyphs[ord("]")]
        end.indicator_tip = end.advance
    return ean_layout("StavewiseEAN", "Stavewise EAN", style,
                      "EAN-13, EAN-8 and UPC-E", "EAN13, EAN8, UPCE", glyphs)


def upca(style):
    # The first and check digits of the extended style are drawn inside the
    # guards at guard height, as UPC-A prints them; their digits stand outside.
    glyphs = data_sets((("L", 48, "L"), ("R", 97, "R")), style)
    glyphs.update(ean_sets((("first_", 65, "L"), ("check_", 114, "R")), style.guard_bottom, style.top))
    for d in range(10):
        for cp, x in ((65 + d, UPCA_FIRST_DIGIT_X), (114 + d, UPCA_CHECK_DIGIT_X)):
            glyphs[cp].digit = (d, x, 0)
            glyphs[cp].digit_height = Fraction(UPCA_OUTSIDE_HEIGHT)
    glyphs.update(outside_digits(draw=False))
    guards(glyphs, style, (("[", "guard_left", P.EAN_NORMAL_GUARD, UPCA_QUIET, 0),
                           ("-", "guard_centre", P.EAN_CENTRE_GUARD, 0, 0),
                           ("]", "guard_right", P.EAN_NORMAL_GUARD, 0, UPCA_QUIET)))
    return ean_layout("StavewiseUPCA", "Stavewise UPC-A", style, "UPC-A", "UPCA", glyphs)


# Set straight after a main symbol, the add-on's start guard stands at the end
# of the main symbol's right quiet zone: 7 X after EAN-13, EAN-8 and UPC-E and
# 9 X after UPC-A, the standard's smallest gaps. ZXing joins an add-on only
# within 3.5 times the main symbol's start guard (10.5 X), which the narrowed
# bars of the ink-spread variants bring down while they widen the gap.
ADDON_LEAD = 0


def addon():
    glyphs = ean_sets((("L", 48, "L"), ("G", 111, "G")), 0, ADDON_BAR_TOP, ADDON_DIGIT_BOTTOM)
    glyphs[ord("<")] = guard("guard_addon", P.ADDON_START, 0, ADDON_BAR_TOP, lead=ADDON_LEAD)
    glyphs[ord("+")] = guard("addon_separator", P.ADDON_SEPARATOR, 0, ADDON_BAR_TOP)
    return FontLayout("StavewiseEANAddOn", "Stavewise EAN Add-on",
                      "EAN/UPC two- and five-digit add-ons (EXT2, EXT5)", glyphs,
                      notdef_size=(8, ADDON_BAR_TOP, 1), uses_ocrb=True)


def databar():
    # The encoder names every element by its width, lower case for spaces and
    # capitals for bars; the symbol's own guards make a quiet zone unnecessary.
    glyphs = {}
    for w in range(1, 10):
        glyphs[ord("a") + w - 1] = Glyph("space_%d" % w, Fraction(w))
        glyphs[ord("A") + w - 1] = Glyph("bar_%d" % w, Fraction(w), ((0, 0, w, DATABAR_HEIGHT),))
    return FontLayout("StavewiseDataBar", "Stavewise DataBar", "GS1 DataBar-14 (GS1Databar14)",
                      glyphs, units_per_module=DATABAR_MODULE,
                      modules_per_em=Fraction(DATABAR_MODULES_PER_EM),
                      notdef_size=(8, DATABAR_HEIGHT, 1))


def lengths(layout):
    """Every length of the layout that becomes a font coordinate, in modules."""
    yield layout.modules_per_em
    yield from layout.notdef_size
    yield layout.headroom
    for g in layout.glyphs.values():
        yield g.advance
        for rect in g.bars + g.bearers:
            yield from rect
        if g.digit is not None:
            yield from g.digit[1:]
            yield g.digit_height * DIGIT_CELL / DIGIT_HEIGHT
        if g.indicator_tip is not None:
            yield g.indicator_tip


# Ways to grow an em, smallest first, until every edge is whole.
EM_FACTORS = (1, 2, Fraction(5, 2), 4, 5)


def ink_spread_variant(layout, percent):
    """The layout with every bar narrowed by `percent` % of a module, half on
    each side; bearers, digits and advances stay as they are.

    The name is the family's with " BWR10" (or " BWR20") after it, so that a
    font menu lists it next to the family. A cut of 1/20 module is not a
    whole number of units on the 64-unit module, so the variant's em grows by
    the smallest factor that keeps every edge whole (2.5 there: 160 units to
    a module); X stays the same fraction of the em.
    """
    cut = Fraction(percent, 200)
    glyphs = {cp: replace(g, bars=tuple((x0 + cut, y0, x1 - cut, y1) for x0, y0, x1, y1 in g.bars))
              for cp, g in layout.glyphs.items()}
    suffix = "BWR%d" % percent
    variant = replace(layout, stem=layout.stem + suffix, family=layout.family + " " + suffix,
                      description="%s, bars %d %% of a module narrower for printing that spreads ink"
                      % (layout.description, percent),
                      glyphs=glyphs)
    for factor in EM_FACTORS:
        per_module = layout.units_per_module * factor
        if all((Fraction(v) * per_module).denominator == 1 for v in lengths(variant)):
            variant.units_per_module = int(per_module)
            return variant
    raise AssertionError("no em keeps the edges of %s whole" % variant.stem)


def base_layouts():
    """The base fonts, in the order of the README's table."""
    import matrix  # it builds on this module's classes
    return [code128(), code39(), code93(), codabar(), plessey(), postnet(), i2of5(), itf14(),
            industrial(), ean(RETAIL), upca(RETAIL), ean(BARS_ONLY), upca(BARS_ONLY), addon(),
            databar()] + linear_layouts() + [matrix.matrix()]


def linear_layouts():
    """The fonts of the symbols libzint encodes (linear.py)."""
    import linear
    return [linear.imb(), linear.databar_expanded()]


def all_layouts():
    """Every font: each base font followed by its ink-spread variants."""
    fonts = []
    for layout in base_layouts():
        fonts.append(layout)
        fonts.extend(ink_spread_variant(layout, percent) for percent in BAR_WIDTH_REDUCTIONS)
    return fonts
