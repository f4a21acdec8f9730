// Every glyph of every font rendered unhinted at whole pixels per module and
// read back as bar and space runs, against the standards' patterns; and whole
// symbols of the symbologies no decoder reads, against the standards'
// expansion of their digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "FontFiles.h"
#include "Standards.h"
#include "render/FontRender.h"
#include "support/CliCase.h"
#include "support/Process.h"
// After ft2build.h, which FontRender.h includes.
#include FT_TRUETYPE_TABLES_H

namespace stavewise::fonttest {
namespace {

using namespace standard;

// What one glyph must look like at a height above the baseline, in modules.
struct RowCheck {
    double at;
    Elements expected;
};

struct GlyphDesign {
    unsigned codePoint;
    double advance;  // modules
    std::vector<RowCheck> rows;
    double inkTopMin;  // the highest ink, in modules above the baseline
    double inkTopMax;
    bool onGrid = true;  // every edge on whole pixels (false for digit outlines)
    // How far the outline reaches past each end of the advance (bearers that
    // overlap the neighbouring glyphs), in modules.
    double overlap = 0;
    // How far ink may reach before the origin and after the advance: the
    // human-readable digits and '>' that retail glyphs draw in the quiet zone
    // another glyph of the symbol carries.
    double inkBefore = 0, inkAfter = 0;
};

struct FontDesign {
    std::string file;
    // gtest prints parameters; the file says which font.
    friend void PrintTo(const FontDesign& design, std::ostream* os) { *os << design.file; }
    std::string family;
    unsigned unitsPerEm;
    unsigned unitsPerModule;
    std::vector<int> pixelsPerModule;
    std::vector<GlyphDesign> glyphs;
    // The symbology's module in the lengths above: 1, but 300 for POSTNET,
    // whose lengths are font units and whose module is the bar pitch.
    double module = 1;
    // How much narrower than the standard's every bar is drawn (the
    // ink-spread variants), in the same lengths.
    double cut = 0;
};

Elements blank(double modules) { return Elements().space(modules); }
Elements solid(double modules) { return Elements().bar(modules); }

// Bars from `bottom` to `top` above the baseline, nothing just below or above.
GlyphDesign between(unsigned codePoint, const Elements& e, double bottom, double top) {
    const double w = e.modules();
    return {codePoint, w, {{bottom - 0.5, blank(w)}, {bottom + 0.5, e}, {top - 0.5, e}, {top + 0.5, blank(w)}},
            top, top};
}

// Bars from the baseline to `height`.
GlyphDesign standing(unsigned codePoint, const Elements& e, double height) { return between(codePoint, e, 0, height); }

std::string glyphName(unsigned codePoint) {
    char name[32];
    std::snprintf(name, sizeof name, "U+%04X", codePoint);
    return name;
}

// ---- the fonts, glyph by glyph -------------------------------------------

constexpr double LINEAR = 24;

unsigned code128CodePoint(int value) { return static_cast<unsigned>(value <= 94 ? value + 32 : value + 132); }

FontDesign code128Font() {
    FontDesign font{CODE128_FONT, "Stavewise Code 128", 1024, 64, {2, 3}, {}};
    for (int v = 0; v <= 106; ++v) {
        Elements e;
        if (v >= 103 && v <= 105) e.space(10);  // Start A, B, C
        e.then(code128(v));
        if (v == 106) e.space(10);  // Stop
        font.glyphs.push_back(standing(code128CodePoint(v), e, LINEAR));
    }
    return font;
}

FontDesign code39Font() {
    // Edges on a half-module grid: exact at even pixels per module.
    FontDesign font{CODE39_FONT, "Stavewise Code 39", 1024, 64, {2, 4}, {}};
    for (const CharPattern& c : CODE39)
        font.glyphs.push_back(standing(static_cast<unsigned char>(c.character), code39(c.character), LINEAR));
    return font;
}

FontDesign code93Font() {
    FontDesign font{CODE93_FONT, "Stavewise Code 93", 1024, 64, {2, 3}, {}};
    const std::vector<unsigned> byValue = {48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 65, 66, 67, 68, 69, 70,
                                           71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86,
                                           87, 88, 89, 90, 45, 46, 32, 36, 47, 43, 37, 193, 194, 195, 196};
    for (std::size_t v = 0; v < byValue.size(); ++v)
        font.glyphs.push_back(standing(byValue[v], Elements().widths(CODE93[v], true), LINEAR));
    font.glyphs.push_back(standing(197, Elements().space(10).widths(CODE93_START_STOP, true), LINEAR));
    font.glyphs.push_back(standing(198, Elements().widths(CODE93_START_STOP, true).bar(1).space(10), LINEAR));
    return font;
}

FontDesign codabarFont() {
    FontDesign font{CODABAR_FONT, "Stavewise Codabar", 1024, 64, {2, 3}, {}};
    for (const CharPattern& c : CODABAR)
        font.glyphs.push_back(standing(static_cast<unsigned char>(c.character), codabar(c.character), LINEAR));
    return font;
}

FontDesign plesseyFont() {
    FontDesign font{PLESSEY_FONT, "Stavewise Modified Plessey", 1024, 64, {2, 3}, {}};
    for (int d = 0; d <= 9; ++d)
        font.glyphs.push_back(standing(static_cast<unsigned>('0' + d), plesseyDigit(d), LINEAR));
    font.glyphs.push_back(standing('{', Elements().space(10).then(plesseyStart()), LINEAR));
    font.glyphs.push_back(standing('}', Elements().then(plesseyStop()).space(10), LINEAR));
    return font;
}

unsigned pairCodePoint(int value) { return static_cast<unsigned>(value <= 90 ? value + 32 : value + 100); }

FontDesign interleavedFont() {
    FontDesign font{I2OF5_FONT, "Stavewise Interleaved 2 of 5", 1024, 64, {2, 3}, {}};
    for (int v = 0; v <= 99; ++v) font.glyphs.push_back(standing(pairCodePoint(v), interleavedPair(v), LINEAR));
    font.glyphs.push_back(standing('{', Elements().space(10).then(interleavedStart()), LINEAR));
    font.glyphs.push_back(standing('}', Elements().then(interleavedStop()).space(10), LINEAR));
    return font;
}

// ITF-14: bars 4..36 between bearers 0..4 and 36..40 that run the whole
// advance and 1/8 X on into each neighbour, so that a layout engine's error in
// placing a glyph leaves no white hairline across them.
constexpr double BEARER_OVERLAP = 0.125;

GlyphDesign betweenBearers(unsigned codePoint, const Elements& e) {
    const double w = e.modules();
    const Elements bearer = Elements().bearer(w);
    return {codePoint, w,
            {{-0.5, blank(w)}, {0.5, bearer}, {3.5, bearer}, {4.5, e}, {20, e}, {35.5, e},
             {36.5, bearer}, {39.5, bearer}, {40.5, blank(w)}},
            40, 40, true, BEARER_OVERLAP};
}

FontDesign itf14Font() {
    FontDesign font{ITF14_FONT, "Stavewise ITF-14", 1024, 64, {2, 3}, {}};
    for (int v = 0; v <= 99; ++v) font.glyphs.push_back(betweenBearers(pairCodePoint(v), interleavedPair(v)));
    font.glyphs.push_back(betweenBearers('{', Elements().space(10).then(interleavedStart())));
    font.glyphs.push_back(betweenBearers('}', Elements().then(interleavedStop()).space(10)));
    // Rectangle style: the vertical bearers stand at the outer ends, full
    // height, 12 X from the symbol: the standard's 10 X and 2 X to spare, since
    // a scanner measures this quiet zone exactly, from bearer to start.
    font.glyphs.push_back(betweenBearers('|', Elements().bearer(4).space(12).then(interleavedStart())));
    font.glyphs.push_back(betweenBearers('~', Elements().then(interleavedStop()).space(12).bearer(4)));
    return font;
}

FontDesign industrialFont() {
    FontDesign font{INDUSTRIAL_FONT, "Stavewise Industrial 2 of 5", 1024, 64, {2, 3}, {}};
    for (int d = 0; d <= 9; ++d)
        font.glyphs.push_back(standing(static_cast<unsigned>('0' + d), industrialDigit(d), LINEAR));
    font.glyphs.push_back(standing('{', Elements().space(10).then(industrialStart()), LINEAR));
    font.glyphs.push_back(standing('}', Elements().then(industrialStop()).space(10), LINEAR));
    return font;
}

// EAN/UPC heights in modules above the baseline: data bars 69 X tall (GS1's
// nominal), the guard bars (and UPC-A's outer digits) reaching 5 X lower.
struct EanHeights {
    double guardBottom;
    bool digitsUnderBars;
    double dataBottom() const { return guardBottom + 5; }
    double top() const { return dataBottom() + 69; }
};
// The Bars fonts: guards from the baseline, nothing under the data bars.
constexpr EanHeights BARS_ONLY{0, false};
// The retail look: every data glyph's OCR-B digit (8 X) on the baseline, its
// bars from 1 X above the digit, the guards 5 X lower, between the digits.
constexpr double DIGIT_HEIGHT = 8;
constexpr EanHeights RETAIL{DIGIT_HEIGHT + 1 - 5, true};

GlyphDesign guardHeight(unsigned codePoint, const Elements& e, const EanHeights& h) {
    return between(codePoint, e, h.guardBottom, h.top());
}

// Data bars; below them nothing, or (retail) the digit, which the retail
// layout test compares with OCR-B.
GlyphDesign dataHeight(unsigned codePoint, const Elements& e, const EanHeights& h) {
    GlyphDesign g = between(codePoint, e, h.dataBottom(), h.top());
    g.rows.push_back({-0.5, blank(e.modules())});
    if (!h.digitsUnderBars) g.rows.push_back({0.5, blank(e.modules())});
    return g;
}

// A human-readable digit before the start guard (EAN-13, UPC-E): no bars, no
// advance, its digit drawn to the right, over the start guard's quiet zone,
// ending at least 1 X before UPC-E's guard (9 X on). UPC-A's outside digits
// draw nothing: its first- and check-digit glyphs draw them.
GlyphDesign outsideDigit(unsigned codePoint, bool drawn) {
    GlyphDesign g{codePoint, 0, {}, drawn ? 7.0 : 0.0, drawn ? 8.0 : 0.0, false};
    g.inkAfter = drawn ? 8 : 0;
    return g;
}

// UPC-A's first- and check-digit glyphs: bars at guard height, and the small
// outside digit in the quiet zone before the left guard (3 X + 9 X) or after
// the right guard.
GlyphDesign upcaOutside(unsigned codePoint, const Elements& e, const EanHeights& h, bool first) {
    GlyphDesign g = guardHeight(codePoint, e, h);
    (first ? g.inkBefore : g.inkAfter) = 3 + 9;
    return g;
}

void addEanSets(FontDesign& font, const EanHeights& h, bool gSet, bool upcaSets) {
    for (int d = 0; d <= 9; ++d) {
        const auto u = static_cast<unsigned>(d);
        font.glyphs.push_back(dataHeight('0' + u, eanL(d), h));
        font.glyphs.push_back(dataHeight('a' + u, eanR(d), h));
        if (gSet) font.glyphs.push_back(dataHeight('o' + u, eanG(d), h));
        if (upcaSets) {
            font.glyphs.push_back(upcaOutside('A' + u, eanL(d), h, true));
            font.glyphs.push_back(upcaOutside('r' + u, eanR(d), h, false));
        }
        font.glyphs.push_back(outsideDigit('!' + u, !upcaSets));
    }
    font.glyphs.push_back(guardHeight('-', Elements().modulesOf("01010"), h));
}

FontDesign eanFont(const char* file, const char* family, const EanHeights& h) {
    FontDesign font{file, family, 1024, 64, {2, 3}, {}};
    addEanSets(font, h, /*gSet=*/true, /*upcaSets=*/false);
    font.glyphs.push_back(guardHeight('[', Elements().space(11).modulesOf("101"), h));
    GlyphDesign end = guardHeight(']', Elements().modulesOf("101").space(7), h);
    if (h.digitsUnderBars) {
        // The retail end guard draws '>' in its quiet zone, below 8 X (the
        // retail layout test measures it): above it, the guard and the zone.
        end.rows = {{8.5, end.rows[1].expected}, {h.top() - 0.5, end.rows[1].expected}, {h.top() + 0.5, end.rows[3].expected}};
    }
    font.glyphs.push_back(end);
    font.glyphs.push_back(guardHeight('{', Elements().space(9).modulesOf("101"), h));
    font.glyphs.push_back(guardHeight('}', Elements().modulesOf("010101").space(7), h));
    return font;
}

FontDesign upcaFont(const char* file, const char* family, const EanHeights& h) {
    FontDesign font{file, family, 1024, 64, {2, 3}, {}};
    addEanSets(font, h, /*gSet=*/false, /*upcaSets=*/true);
    font.glyphs.push_back(guardHeight('[', Elements().space(9).modulesOf("101"), h));
    font.glyphs.push_back(guardHeight(']', Elements().modulesOf("101").space(9), h));
    return font;
}

// Add-on: bars 0..63 X; each digit glyph carries its OCR-B digit from 65 X up.
constexpr double ADDON_TOP = 63;
constexpr double ADDON_DIGIT_BOTTOM = 65;

GlyphDesign addOnGlyph(unsigned codePoint, const Elements& e, bool withDigit) {
    const double w = e.modules();
    GlyphDesign g{codePoint, w,
                {{-0.5, blank(w)}, {0.5, e}, {ADDON_TOP - 0.5, e}, {ADDON_TOP + 0.5, blank(w)},
                 {ADDON_DIGIT_BOTTOM - 0.5, blank(w)}},
                ADDON_TOP, ADDON_TOP};
    if (withDigit) {
        g.inkTopMin = ADDON_DIGIT_BOTTOM + 1;
        g.inkTopMax = ADDON_DIGIT_BOTTOM + 10;
        g.onGrid = false;
    }
    return g;
}

FontDesign addOnFont() {
    FontDesign font{ADDON_FONT, "Stavewise EAN Add-on", 1024, 64, {2, 3}, {}};
    for (int d = 0; d <= 9; ++d) {
        const auto u = static_cast<unsigned>(d);
        font.glyphs.push_back(addOnGlyph('0' + u, eanL(d), true));
        font.glyphs.push_back(addOnGlyph('o' + u, eanG(d), true));
    }
    // Nothing before the start guard: the main symbol's right quiet zone (7 X,
    // or 9 X for UPC-A) is the gap.
    font.glyphs.push_back(addOnGlyph('<', Elements().modulesOf("1011"), false));
    font.glyphs.push_back(addOnGlyph('+', Elements().modulesOf("01"), false));
    return font;
}

FontDesign dataBarFont() {
    FontDesign font{DATABAR_FONT, "Stavewise DataBar", 1008, 72, {2, 3}, {}};
    for (int w = 1; w <= 9; ++w) {
        const auto u = static_cast<unsigned>(w - 1);
        GlyphDesign space = standing('a' + u, blank(w), 33);
        space.inkTopMin = space.inkTopMax = 0;
        font.glyphs.push_back(space);
        font.glyphs.push_back(standing('A' + u, solid(w), 33));
    }
    return font;
}

// POSTNET is measured in font units (1100 to the em): read at 1100 ppem, one
// pixel is one unit. Bars 132 wide at a 300 pitch, tall 825, short 330.
constexpr int POSTNET_BAR = 132, POSTNET_PITCH = 300, POSTNET_TALL = 825, POSTNET_SHORT = 330;

// The row of bars of `tall` (1 tall, 0 short) seen low (every bar) or high
// (tall bars only).
Elements postnetRow(const std::string& tall, bool high) {
    Elements e;
    for (char t : tall) {
        if (t == '1' || !high)
            e.bar(POSTNET_BAR);
        else
            e.space(POSTNET_BAR);
        e.space(POSTNET_PITCH - POSTNET_BAR);
    }
    return e;
}

GlyphDesign postnetGlyph(unsigned codePoint, const Elements& low, const Elements& high) {
    const double w = low.modules();
    return {codePoint, w,
            {{-0.5, blank(w)}, {0.5, low}, {POSTNET_SHORT - 0.5, low}, {POSTNET_SHORT + 0.5, high},
             {POSTNET_TALL - 0.5, high}, {POSTNET_TALL + 0.5, blank(w)}},
            POSTNET_TALL, POSTNET_TALL};
}

FontDesign postnetFont() {
    FontDesign font{POSTNET_FONT, "Stavewise POSTNET", 1100, 1, {1}, {}, POSTNET_PITCH};
    for (int d = 0; d <= 9; ++d) {
        const std::string bars = POSTNET[static_cast<std::size_t>(d)];
        font.glyphs.push_back(
            postnetGlyph(static_cast<unsigned>('0' + d), postnetRow(bars, false), postnetRow(bars, true)));
    }
    // The frame bars: the quiet zone (one tall bar's height, 825 units) outside.
    const Elements start = Elements().space(POSTNET_TALL).bar(POSTNET_BAR).space(POSTNET_PITCH - POSTNET_BAR);
    font.glyphs.push_back(postnetGlyph('{', start, start));
    const Elements stop = Elements().bar(POSTNET_BAR).space(POSTNET_TALL);
    font.glyphs.push_back(postnetGlyph('}', stop, stop));
    return font;
}

// The ink-spread variant of a font: every bar `percent` % of a module
// narrower, the advances as they are. 1/20 X is no whole number of units of a
// 64-unit module, so the variants have 2.5 times the units (160 to the
// module); POSTNET's module, 300 units, needs no more. At 20 pixels per module
// the cut is whole pixels on each side.
FontDesign inkSpread(const FontDesign& base, int percent) {
    FontDesign font = base;
    font.file = inkSpreadFile(base.file, percent);
    font.family = inkSpreadFamily(base.family, percent);
    font.cut = base.module * percent / 100;
    if (base.module == 1) {
        font.unitsPerEm = base.unitsPerEm * 5 / 2;
        font.unitsPerModule = base.unitsPerModule * 5 / 2;
        font.pixelsPerModule = {20};
    }
    return font;
}

std::vector<FontDesign> allFonts() {
    const std::vector<FontDesign> base = {
        code128Font(), code39Font(), code93Font(), codabarFont(), plesseyFont(), postnetFont(),
        interleavedFont(), itf14Font(), industrialFont(),
        eanFont(EAN_FONT, "Stavewise EAN", RETAIL), upcaFont(UPCA_FONT, "Stavewise UPC-A", RETAIL),
        eanFont(EAN_BARS_FONT, "Stavewise EAN Bars", BARS_ONLY),
        upcaFont(UPCA_BARS_FONT, "Stavewise UPC-A Bars", BARS_ONLY), addOnFont(), dataBarFont()};
    std::vector<FontDesign> fonts;
    for (const FontDesign& font : base) {
        fonts.push_back(font);
        for (int percent : BAR_WIDTH_REDUCTIONS) fonts.push_back(inkSpread(font, percent));
    }
    return fonts;
}

// ---- the checks ----------------------------------------------------------

class FontGeometry : public ::testing::TestWithParam<FontDesign> {
protected:
    FreeType freeType_;
};

TEST_P(FontGeometry, NamesAndCharacterMap) {
    const FontDesign& design = GetParam();
    const Face face(freeType_, fontPath(design.file));
    EXPECT_EQ(face.familyName(), design.family);
    EXPECT_EQ(face.unitsPerEm(), design.unitsPerEm);

    std::set<unsigned> expected;
    for (const GlyphDesign& g : design.glyphs) expected.insert(g.codePoint);
    const std::vector<unsigned> mapped = face.codePoints();
    const std::set<unsigned> got(mapped.begin(), mapped.end());
    for (unsigned c : expected)
        if (!got.count(c)) ADD_FAILURE() << design.file << ": no glyph for " << glyphName(c);
    for (unsigned c : got)
        if (!expected.count(c)) ADD_FAILURE() << design.file << ": glyph for " << glyphName(c) << ", which no encoder emits";
}

TEST_P(FontGeometry, EveryGlyphDrawsItsSymbolCharacter) {
    const FontDesign& design = GetParam();
    Face face(freeType_, fontPath(design.file));
    const std::string unit = design.unitsPerModule == 1 ? "unit" : "module";
    const std::string xName = design.unitsPerModule == 1 ? " units" : " X";
    for (int ppm : design.pixelsPerModule) {
        face.setPixelsPerEm(design.unitsPerEm * static_cast<unsigned>(ppm) / design.unitsPerModule);
        for (const GlyphDesign& g : design.glyphs) {
            const std::string where = design.file + " " + glyphName(g.codePoint) + " at " +
                                      std::to_string(ppm) + " px/" + unit;
            if (!face.hasGlyph(g.codePoint)) continue;  // reported by NamesAndCharacterMap
            EXPECT_EQ(face.advanceUnits(g.codePoint), std::lround(g.advance * design.unitsPerModule))
                << where << ": advance in font units";
            if (g.overlap > 0) {
                const long reach = std::lround(g.overlap * design.unitsPerModule);
                const std::pair<long, long> want{-reach, std::lround(g.advance * design.unitsPerModule) + reach};
                EXPECT_EQ(face.outlineExtentUnits(g.codePoint), want) << where << ": outline from xMin to xMax";
            }
            const Layout layout = layOut({{&face, {g.codePoint}}}, {FT_LOAD_NO_HINTING, 0, 0, 0});
            const int width = layout.penEnd - layout.penStart;
            EXPECT_EQ(width, std::lround(g.advance * ppm)) << where << ": advance in pixels";
            if (layout.inkRight > layout.inkLeft) {
                const auto reach = static_cast<int>(std::ceil(g.overlap * ppm));
                const auto before = static_cast<int>(std::ceil(g.inkBefore * ppm));
                const auto after = static_cast<int>(std::ceil(g.inkAfter * ppm));
                EXPECT_GE(layout.inkLeft, layout.penStart - reach - before) << where << ": ink left of the origin";
                EXPECT_LE(layout.inkRight, layout.penEnd + reach + after) << where << ": ink right of the advance";
            }
            const double top = static_cast<double>(layout.baseline) / ppm;
            EXPECT_TRUE(top >= g.inkTopMin && top <= g.inkTopMax)
                << where << ": ink reaches " << top << xName << " above the baseline, expected " << g.inkTopMin
                << (g.inkTopMax > g.inkTopMin ? " to " + std::to_string(g.inkTopMax) : std::string());
            EXPECT_EQ(layout.image.height - layout.baseline, 0) << where << ": ink below the baseline";
            for (const RowCheck& row : g.rows) {
                const int y = rowAt(layout, row.at * ppm);
                const std::vector<Span> got = runsAlongRow(layout.image, y, layout.penStart, layout.penEnd);
                const std::vector<Span> want =
                    (design.cut > 0 ? row.expected.narrowed(design.cut) : row.expected).inPixels(ppm);
                if (got != want)
                    ADD_FAILURE() << where << ", " << row.at << xName << " above the baseline: expected runs "
                                  << describeRuns(want, ppm) << ", got " << describeRuns(got, ppm);
                if (g.onGrid && y >= 0 && y < layout.image.height)
                    for (int x = layout.penStart; x < layout.penEnd; ++x) {
                        const int v = layout.image.at(x, y);
                        if (v != 0 && v != 255) {
                            ADD_FAILURE() << where << ": an edge off the module grid at column " << x;
                            break;
                        }
                    }
            }
        }
    }
}

// Every family's Bold, Italic and Bold Italic faces are its Regular one under
// another name: the same glyphs, outlines and advances, and the style bits
// and names by which applications pick them instead of thickening or slanting
// the Regular face themselves.
TEST_P(FontGeometry, BoldAndItalicFacesDrawAsRegular) {
    const FontDesign& design = GetParam();
    const Face regular(freeType_, fontPath(design.file));
    const std::string stem = design.file.substr(0, design.file.rfind('.'));
    struct Style {
        const char* suffix;
        const char* name;
        bool bold, italic;
    };
    for (const Style& style : {Style{"-Bold", "Bold", true, false}, Style{"-Italic", "Italic", false, true},
                               Style{"-BoldItalic", "Bold Italic", true, true}}) {
        const std::string file = stem + style.suffix + ".ttf";
        const Face face(freeType_, fontPath(file));
        FT_Face f = face.get();
        EXPECT_EQ(face.familyName(), design.family) << file;
        EXPECT_STREQ(f->style_name, style.name) << file;
        EXPECT_EQ((f->style_flags & FT_STYLE_FLAG_BOLD) != 0, style.bold) << file;
        EXPECT_EQ((f->style_flags & FT_STYLE_FLAG_ITALIC) != 0, style.italic) << file;
        const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2));
        const auto* head = static_cast<const TT_Header*>(FT_Get_Sfnt_Table(f, FT_SFNT_HEAD));
        const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(f, FT_SFNT_HHEA));
        const auto* regularHhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(regular.get(), FT_SFNT_HHEA));
        ASSERT_TRUE(os2 && head && hhea && regularHhea) << file;
        EXPECT_EQ(os2->usWeightClass, style.bold ? 700 : 400) << file;
        // ITALIC 0x01, BOLD 0x20, REGULAR 0x40 (for neither), USE_TYPO_METRICS 0x80.
        EXPECT_EQ(os2->fsSelection, 0x80 | (style.italic ? 0x01 : 0) | (style.bold ? 0x20 : 0)) << file;
        EXPECT_EQ(head->Mac_Style, (style.bold ? 1 : 0) | (style.italic ? 2 : 0)) << file;
        EXPECT_EQ(std::make_tuple(hhea->Ascender, hhea->Descender, hhea->Line_Gap),
                  std::make_tuple(regularHhea->Ascender, regularHhea->Descender, regularHhea->Line_Gap))
            << file << ": line metrics";
        EXPECT_EQ(face.codePoints(), regular.codePoints()) << file;
        for (unsigned cp : regular.codePoints()) {
            EXPECT_EQ(face.advanceUnits(cp), regular.advanceUnits(cp)) << file << " " << glyphName(cp);
            const auto outline = [](const Face& of, unsigned c) {
                FT_Face ft = of.get();
                std::vector<long> points;
                if (FT_Load_Glyph(ft, FT_Get_Char_Index(ft, c), FT_LOAD_NO_SCALE) != 0) return points;
                const FT_Outline& o = ft->glyph->outline;
                for (int i = 0; i < o.n_points; ++i) {
                    points.push_back(o.points[i].x);
                    points.push_back(o.points[i].y);
                    points.push_back(o.tags[i] & 1);
                }
                for (int i = 0; i < o.n_contours; ++i) points.push_back(o.contours[i]);
                return points;
            };
            EXPECT_EQ(outline(face, cp), outline(regular, cp)) << file << " " << glyphName(cp) << ": outline";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, FontGeometry, ::testing::ValuesIn(allFonts()),
                         [](const ::testing::TestParamInfo<FontDesign>& param) {
                             const std::string& name = param.param.file;
                             return name.substr(0, name.find('.'));
                         });

// ---- whole symbols where no decoder reads the symbology ------------------

struct SymbolCase {
    std::vector<std::string> args;
    std::string digits;  // what the symbol carries, check digit included
    const char* source;
};

// The font string of `args`, unhinted at `ppem`; the runs along a row
// `atUnits` font units above the baseline, over the pen's travel.
std::vector<Span> symbolRuns(const Face& face, const std::vector<std::string>& args, double atUnits, double unitsPerPixel) {
    const test::ProcessResult run = test::runStavewise(args);
    EXPECT_EQ(run.status, 0);
    std::string fontString = run.out;
    if (!fontString.empty() && fontString.back() == '\n') fontString.pop_back();
    const Layout layout = layOut({{&face, decodeUtf8(fontString)}}, {FT_LOAD_NO_HINTING, 0, 0, 0});
    EXPECT_EQ(layout.missingGlyphs, 0) << test::describe(args);
    return runsAlongRow(layout.image, rowAt(layout, atUnits / unitsPerPixel), layout.penStart, layout.penEnd);
}

// The standards' expansion of a digit string, quiet zones included.
Elements plesseySymbol(const std::string& digits) {
    Elements e = Elements().space(10).then(plesseyStart());
    for (char d : digits) e.then(plesseyDigit(d - '0'));
    return e.then(plesseyStop()).space(10);
}

Elements industrialSymbol(const std::string& digits) {
    Elements e = Elements().space(10).then(industrialStart());
    for (char d : digits) e.then(industrialDigit(d - '0'));
    return e.then(industrialStop()).space(10);
}

TEST(WholeSymbolGeometry, ModifiedPlesseyAndIndustrial2of5) {
    struct Case {
        SymbolCase symbol;
        const char* font;
        Elements (*expand)(const std::string&);
    };
    const std::vector<Case> cases = {
        {{{"ModifiedPlessy", "1234567", "1"}, "12345674", "1357 doubled is 2714, digit sum 14, + 2+4+6 = 26: check 4"},
         PLESSEY_FONT, plesseySymbol},
        {{{"ModifiedPlessy", "80523", "0"}, "80523", "no check digit"}, PLESSEY_FONT, plesseySymbol},
        {{{"ModifiedPlessy", "0", "1"}, "00", "all zero: check 0"}, PLESSEY_FONT, plesseySymbol},
        {{{"Industrial2of5", "1234567", "1"}, "12345670", "7*3+6+5*3+4+3*3+2+1*3 = 60: check 0"},
         INDUSTRIAL_FONT, industrialSymbol},
        {{{"Industrial2of5", "9081726354", "0"}, "9081726354", "every digit once, no check digit"},
         INDUSTRIAL_FONT, industrialSymbol},
        {{{"Industrial2of5", "", "1"}, "0", "empty data: check 0"}, INDUSTRIAL_FONT, industrialSymbol},
    };
    FreeType freeType;
    for (const Case& c : cases) {
        Face face(freeType, fontPath(c.font));
        face.setPixelsPerEm(32);
        const std::vector<Span> want = c.expand(c.symbol.digits).inPixels(2);
        const std::vector<Span> got = symbolRuns(face, c.symbol.args, 12 * 64, 32.0);
        EXPECT_EQ(got, want) << test::describe(c.symbol.args) << " (" << c.symbol.source << "): expected "
                             << describeRuns(want, 2) << ", got " << describeRuns(got, 2);
    }
}

TEST(WholeSymbolGeometry, Postnet) {
    const std::vector<SymbolCase> cases = {
        {{"POSTNET", "12345"}, "123455", "1+2+3+4+5 = 15: check 5"},
        {{"POSTNET", "555551237"}, "5555512372", "sum 38: check 2"},
        {{"POSTNET", "12345678901"}, "123456789014", "sum 46: check 4"},
    };
    FreeType freeType;
    Face face(freeType, fontPath(POSTNET_FONT));
    face.setPixelsPerEm(1100);
    for (const SymbolCase& c : cases) {
        std::string tall = "1";  // the frame bars are tall
        for (char d : c.digits) tall += POSTNET[static_cast<std::size_t>(d - '0')];
        tall += "1";
        for (bool high : {false, true}) {
            // The last bar has the quiet zone after it instead of the pitch's space.
            Elements want = Elements().space(POSTNET_TALL).then(postnetRow(tall.substr(0, tall.size() - 1), high));
            want.bar(POSTNET_BAR).space(POSTNET_TALL);
            const std::vector<Span> got = symbolRuns(face, c.args, high ? 600 : 100, 1.0);
            EXPECT_EQ(got, want.inPixels(1)) << test::describe(c.args) << " (" << c.source << "), "
                                             << (high ? "tall bars" : "all bars") << ": expected "
                                             << describeRuns(want.inPixels(1), 1) << ", got " << describeRuns(got, 1);
        }
    }
}

// ISO/IEC 15420 puts an add-on 7 to 12 X after its main symbol (9 to 12 after
// UPC-A); the fonts make the gap from the main symbol's right bearing and the
// add-on's left bearing. ZXing joins an add-on only within 3.5 times the width
// of the main symbol's start guard, 10.5 X, and an ink-spread variant's bars
// take that down by 3.5 times the cut while widening the gap by the cut: at
// the standards' smallest gaps 20 % still leaves 0.6 X.
TEST(WholeSymbolGeometry, AddOnGap) {
    struct GapCase {
        std::vector<std::string> main;
        const char* font;
        int gap;  // modules
    };
    const std::vector<GapCase> cases = {
        {{"EAN13", "400638133393", "0"}, EAN_FONT, 7},
        {{"EAN8", "9638507", "0"}, EAN_FONT, 7},
        {{"UPCE", "654321", "0"}, EAN_FONT, 7},
        {{"UPCA", "03600029145", "0"}, UPCA_FONT, 9},
    };
    FreeType freeType;
    Face addOn(freeType, fontPath(ADDON_FONT));
    addOn.setPixelsPerEm(32);
    for (const GapCase& c : cases) {
        Face face(freeType, fontPath(c.font));
        face.setPixelsPerEm(32);
        const test::ProcessResult mainRun = test::runStavewise(c.main);
        const test::ProcessResult addOnRun = test::runStavewise({"EXT2", "34"});
        const std::string mainString = mainRun.out.substr(0, mainRun.out.find('\n'));
        const std::string addOnString = addOnRun.out.substr(0, addOnRun.out.find('\n'));
        const Layout layout = layOut({{&face, decodeUtf8(mainString)}, {&addOn, decodeUtf8(addOnString)}},
                                     {FT_LOAD_NO_HINTING, 0, 0, 0});
        // The add-on bars start at (or after) the main symbol's advance; the
        // gap is the space run that reaches it.
        const Layout mainOnly = layOut({{&face, decodeUtf8(mainString)}}, {FT_LOAD_NO_HINTING, 0, 0, 0});
        const std::vector<Span> runs = runsAlongRow(layout.image, rowAt(layout, 30 * 2), layout.penStart, layout.penEnd);
        int x = 0, gap = -1;
        for (const Span& run : runs) {
            if (!run.bar && x < mainOnly.penEnd && x + run.length >= mainOnly.penEnd) gap = run.length;
            x += run.length;
        }
        EXPECT_EQ(gap, c.gap * 2) << test::describe(c.main) << " then EXT2: gap of " << gap / 2.0 << " X";
        EXPECT_TRUE(c.gap >= (std::string(c.font) == UPCA_FONT ? 9 : 7) && c.gap <= 12);
    }
}

}  // namespace
}  // namespace stavewise::fonttest
