"""Which code point draws which symbol character, font by font.

The encoders fix the code points; the pattern tables fix the bars. This module
joins the two and adds the geometry that belongs to a font rather than to a
standard: the module size, bar heights, and the quiet zones carried as side
bearings by glyphs that only ever start or only ever end a symbol. A font gets
exactly the code points its keywords can emit, so a character that does not
belong shows up as a missing glyph instead of drawing wrong bars.

All geometry is in modules and converted to font units in one place
(`module_glyph`), which checks that every edge is a whole number of units.
"""

from dataclasses import dataclass
from typing import Dict, Optional, Tuple

import patterns as P

# One module is 1/16 em: a point size gives a known X-dimension, and a whole
# number of pixels per module at 16 ppem steps.
UNITS_PER_EM = 1024
MODULE = 64

# Wide elements of two-width symbologies, in modules. 3:1 is inside each of
# their standards' ranges and keeps every edge on the module grid. Code 39
# takes 2.5:1: ZXing rejects a Code 39 character whose widest space is more
# than three times its widest bar, and '$', '/', '+' and '%' (every shift of
# Full ASCII) have only narrow bars, so at 3:1 one pixel of rounding (12 pt at
# 300 dpi, for one) loses the symbol.
WIDE = 3
CODE39_WIDE = 2.5

# Quiet zones in modules.
QUIET = 10

# Bar heights in modules.
LINEAR_HEIGHT = 24       # 6.35 mm at 12 pt: the linear symbologies' usual minimum
ITF_BEARER = 4
ITF_BAR = 32
EAN_GUARD_TOP = 74       # guards run 0..74, data bars 5..74
EAN_DATA_BOTTOM = 5
ADDON_BAR_TOP = 63
ADDON_DIGIT_BOTTOM = 65
DATABAR_HEIGHT = 33

# DataBar-14 names every element by its own glyph, so a renderer that rounds
# each advance to whole pixels (hinted layout does) moves every edge. 14
# modules to the em make 10 pt at 300 dpi 2.98 pixels per module, so that
# rounding there stays under a tenth of a module per element, where 1/16 em
# (2.6 pixels) lost a symbol to one decoder.
DATABAR_UNITS_PER_EM = 1008
DATABAR_MODULE = 72

# Human-readable digits: 8 modules tall in a 7-module cell.
DIGIT_HEIGHT = 8
DIGIT_CELL = 7

# POSTNET works in inches, not modules: at 12 pt (1/6 in) an em of 1100 units
# makes 50 units 1/132 in, so the USPS nominal sizes are whole numbers.
POSTNET_UNITS_PER_EM = 1100
POSTNET_PITCH = 300        # 22 bars per inch
POSTNET_BAR = 132          # 0.020 in
POSTNET_TALL = 825         # 0.125 in
POSTNET_SHORT = 330        # 0.050 in
POSTNET_QUIET = 825        # 1/8 in


@dataclass
class Glyph:
    """One glyph: its advance and bars as rectangles, in font units."""

    name: str
    advance: int
    rects: Tuple[Tuple[int, int, int, int], ...] = ()
    # An OCR-B digit drawn in the cell (x, y) .. (x + cell, y + height).
    digit: Optional[Tuple[int, int, int]] = None


@dataclass
class FontLayout:
    """A font: its names, em, and the glyph of each code point."""

    stem: str
    family: str
    description: str
    glyphs: Dict[int, Glyph]
    units_per_em: int = UNITS_PER_EM
    notdef_size: Tuple[int, int, int] = (8 * MODULE, LINEAR_HEIGHT * MODULE, MODULE)
    uses_ocrb: bool = False


def element_rects(widths, bar_first, x, y0, y1):
    """Rectangles (in modules) of the bars among the element widths, from x on."""
    rects = []
    bar = bar_first
    for w in widths:
        w = float(w)
        if bar:
            rects.append((x, y0, x + w, y1))
        x += w
        bar = not bar
    return rects, x


def module_glyph(name, widths, bar_first, y0, y1, lead=0, trail=0, extra=()):
    """A glyph of elements standing from y0 to y1 (modules), with side bearings.

    `lead` and `trail` are the quiet zones (modules) before and after the
    elements; `extra` are further rectangles in modules.
    """
    rects, end = element_rects(widths, bar_first, lead, y0, y1)
    scaled = tuple(tuple(units(v) for v in r) for r in rects + list(extra))
    return Glyph(name, units(end + trail), scaled)


def units(modules):
    """Font units of a length in modules; it must come out whole."""
    value = modules * MODULE
    assert float(value).is_integer(), modules
    return int(value)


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


def postnet_bar(x, tall):
    return (x, 0, x + POSTNET_BAR, POSTNET_TALL if tall else POSTNET_SHORT)


def postnet():
    glyphs = {}
    for d, bars in enumerate(P.POSTNET):
        rects = tuple(postnet_bar(i * POSTNET_PITCH, b == "1") for i, b in enumerate(bars))
        glyphs[ord("0") + d] = Glyph("postnet_%d" % d, len(bars) * POSTNET_PITCH, rects)
    glyphs[ord("{")] = Glyph("postnet_start", POSTNET_QUIET + POSTNET_PITCH,
                             (postnet_bar(POSTNET_QUIET, True),))
    glyphs[ord("}")] = Glyph("postnet_stop", POSTNET_BAR + POSTNET_QUIET,
                             (postnet_bar(0, True),))
    return FontLayout("StavewisePOSTNET", "Stavewise POSTNET", "USPS POSTNET (POSTNET)", glyphs,
                      units_per_em=POSTNET_UNITS_PER_EM,
                      notdef_size=(5 * POSTNET_PITCH, POSTNET_TALL, POSTNET_BAR))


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

    `vertical` is the x (modules) of a vertical bearer, which the side bearing
    on its side includes; it stands between the horizontal bearers so that no
    two contours overlap.
    """
    advance = lead + sum(float(w) for w in widths) + trail
    bearers = [(0, 0, advance, ITF_BEARER), (0, ITF_TOP, advance, ITF_TOP + ITF_BEARER)]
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
    layout.notdef_size = (8 * MODULE, (ITF_TOP + ITF_BEARER) * MODULE, MODULE)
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


def ean_sets(sets, y0=EAN_DATA_BOTTOM, y1=EAN_GUARD_TOP):
    """Digit glyphs of the named sets: (prefix, first code point, kind)."""
    glyphs = {}
    for prefix, base, kind in sets:
        for d in range(10):
            widths = P.ean_g(d) if kind == "G" else P.EAN_L[d]
            glyphs[base + d] = module_glyph("%s%d" % (prefix, d), widths, kind == "R", y0, y1)
    return glyphs


def guard(name, modules, lead=0, trail=0, y1=EAN_GUARD_TOP):
    widths, bar_first = P.modules_to_widths(modules)
    return module_glyph(name, widths, bar_first, 0, y1, lead, trail)


def outside_digits():
    """Human-readable digits '!' to '*' outside the guards: OCR-B, no bars."""
    return {33 + d: Glyph("hrt_%d" % d, DIGIT_CELL * MODULE, (),
                          (d, 0, 0)) for d in range(10)}


EAN_QUIET_LEFT = 11
EAN_QUIET_RIGHT = 7
UPCA_QUIET = 9
UPCE_QUIET_LEFT = 9
EAN_LAYOUT_NOTDEF = (8 * MODULE, EAN_GUARD_TOP * MODULE, MODULE)


def ean():
    glyphs = ean_sets((("L", 48, "L"), ("G", 111, "G"), ("R", 97, "R")))
    glyphs.update(outside_digits())
    glyphs[ord("[")] = guard("guard_left", P.EAN_NORMAL_GUARD, lead=EAN_QUIET_LEFT)
    glyphs[ord("-")] = guard("guard_centre", P.EAN_CENTRE_GUARD)
    glyphs[ord("]")] = guard("guard_right", P.EAN_NORMAL_GUARD, trail=EAN_QUIET_RIGHT)
    glyphs[ord("{")] = guard("guard_upce_start", P.EAN_NORMAL_GUARD, lead=UPCE_QUIET_LEFT)
    glyphs[ord("}")] = guard("guard_upce_end", P.UPCE_END_GUARD, trail=EAN_QUIET_RIGHT)
    return FontLayout("StavewiseEAN", "Stavewise EAN", "EAN-13, EAN-8 and UPC-E (EAN13, EAN8, UPCE)",
                      glyphs, notdef_size=EAN_LAYOUT_NOTDEF, uses_ocrb=True)


def upca():
    # The first and check digits of the extended style are drawn inside the
    # guards at guard height, as UPC-A prints them.
    glyphs = ean_sets((("L", 48, "L"), ("R", 97, "R")))
    glyphs.update(ean_sets((("first_", 65, "L"), ("check_", 114, "R")), y0=0))
    glyphs.update(outside_digits())
    glyphs[ord("[")] = guard("guard_left", P.EAN_NORMAL_GUARD, lead=UPCA_QUIET)
    glyphs[ord("-")] = guard("guard_centre", P.EAN_CENTRE_GUARD)
    glyphs[ord("]")] = guard("guard_right", P.EAN_NORMAL_GUARD, trail=UPCA_QUIET)
    return FontLayout("StavewiseUPCA", "Stavewise UPC-A", "UPC-A (UPCA)", glyphs,
                      notdef_size=EAN_LAYOUT_NOTDEF, uses_ocrb=True)


# Set straight after a main symbol, whose right bearing is 7 X (EAN-13, EAN-8,
# UPC-E) or 9 X (UPC-A), the start's 1 X brings the gap to 8 X or 10 X: inside
# the standard's 7 to 12, and below the 10.5 X up to which ZXing still joins an
# add-on to its symbol.
ADDON_LEAD = 1


def addon():
    glyphs = ean_sets((("L", 48, "L"), ("G", 111, "G")), y0=0, y1=ADDON_BAR_TOP)
    for g in glyphs.values():
        g.digit = (int(g.name[1:]), 0, ADDON_DIGIT_BOTTOM * MODULE)
    glyphs[ord("<")] = guard("guard_addon", P.ADDON_START, lead=ADDON_LEAD, y1=ADDON_BAR_TOP)
    glyphs[ord("+")] = guard("addon_separator", P.ADDON_SEPARATOR, y1=ADDON_BAR_TOP)
    return FontLayout("StavewiseEANAddOn", "Stavewise EAN Add-on",
                      "EAN/UPC two- and five-digit add-ons (EXT2, EXT5)", glyphs,
                      notdef_size=(8 * MODULE, ADDON_BAR_TOP * MODULE, MODULE), uses_ocrb=True)


def databar():
    # The encoder names every element by its width, lower case for spaces and
    # capitals for bars; the symbol's own guards make a quiet zone unnecessary.
    m = DATABAR_MODULE
    glyphs = {}
    for w in range(1, 10):
        glyphs[ord("a") + w - 1] = Glyph("space_%d" % w, w * m)
        glyphs[ord("A") + w - 1] = Glyph("bar_%d" % w, w * m, ((0, 0, w * m, DATABAR_HEIGHT * m),))
    return FontLayout("StavewiseDataBar", "Stavewise DataBar", "GS1 DataBar-14 (GS1Databar14)",
                      glyphs, units_per_em=DATABAR_UNITS_PER_EM,
                      notdef_size=(8 * m, DATABAR_HEIGHT * m, m))


def all_layouts():
    """The thirteen fonts, in the order of the README's table."""
    return [code128(), code39(), code93(), codabar(), plessey(), postnet(), i2of5(), itf14(),
            industrial(), ean(), upca(), addon(), databar()]
