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
#include <vector>

#include "FontFiles.h"
#include "Standards.h"
#include "render/FontRender.h"
#include "support/CliCase.h"
#include "support/Process.h"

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
};

struct FontDesign {
    const char* file;
    // gtest prints parameters; the file says which font.
    friend void PrintTo(const FontDesign& design, std::ostream* os) { *os << design.file; }
    const char* family;
    unsigned unitsPerEm;
    unsigned unitsPerModule;
    std::vector<int> pixelsPerModule;
    std::vector<GlyphDesign> glyphs;
};

Elements blank(double modules) { return Elements().space(modules); }
Elements solid(double modules) { return Elements().bar(modules); }

// Bars from the baseline to `height`, nothing above or below.
GlyphDesign standing(unsigned codePoint, const Elements& e, double height) {
    const double w = e.modules();
    return {codePoint, w, {{-0.5, blank(w)}, {0.5, e}, {height - 0.5, e}, {height + 0.5, blank(w)}}, height, height};
}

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

// ITF-14: bars 4..36 between bearers 0..4 and 36..40 that run the whole advance.
GlyphDesign betweenBearers(unsigned codePoint, const Elements& e) {
    const double w = e.modules();
    return {codePoint, w,
            {{-0.5, blank(w)}, {0.5, solid(w)}, {3.5, solid(w)}, {4.5, e}, {20, e}, {35.5, e},
             {36.5, solid(w)}, {39.5, solid(w)}, {40.5, blank(w)}},
            40, 40};
}

FontDesign itf14Font() {
    FontDesign font{ITF14_FONT, "Stavewise ITF-14", 1024, 64, {2, 3}, {}};
    for (int v = 0; v <= 99; ++v) font.glyphs.push_back(betweenBearers(pairCodePoint(v), interleavedPair(v)));
    font.glyphs.push_back(betweenBearers('{', Elements().space(10).then(interleavedStart())));
    font.glyphs.push_back(betweenBearers('}', Elements().then(interleavedStop()).space(10)));
    // Rectangle style: the vertical bearers stand at the outer ends, full
    // height, 12 X from the symbol: the standard's 10 X and 2 X to spare, since
    // a scanner measures this quiet zone exactly, from bearer to start.
    font.glyphs.push_back(betweenBearers('|', Elements().bar(4).space(12).then(interleavedStart())));
    font.glyphs.push_back(betweenBearers('~', Elements().then(interleavedStop()).space(12).bar(4)));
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

// EAN/UPC: guards (and UPC-A's outer digits) from the baseline, data bars
// from 5 X, all to 74 X; the rows below 5 X hold only the guard-height bars.
constexpr double EAN_TOP = 74;
constexpr double EAN_DATA_BOTTOM = 5;

GlyphDesign guardHeight(unsigned codePoint, const Elements& e) { return standing(codePoint, e, EAN_TOP); }

GlyphDesign dataHeight(unsigned codePoint, const Elements& e) {
    const double w = e.modules();
    return {codePoint, w,
            {{-0.5, blank(w)}, {0.5, blank(w)}, {EAN_DATA_BOTTOM - 0.5, blank(w)}, {EAN_DATA_BOTTOM + 0.5, e},
             {EAN_TOP - 0.5, e}, {EAN_TOP + 0.5, blank(w)}},
            EAN_TOP, EAN_TOP};
}

// A human-readable digit: no bars, 7 X wide, no higher than the guards.
GlyphDesign outsideDigit(unsigned codePoint) {
    return {codePoint, 7, {{-0.5, blank(7)}, {40, blank(7)}, {EAN_TOP + 0.5, blank(7)}}, 1, EAN_TOP, false};
}

void addEanSets(FontDesign& font, bool gSet, bool upcaSets) {
    for (int d = 0; d <= 9; ++d) {
        const auto u = static_cast<unsigned>(d);
        font.glyphs.push_back(dataHeight('0' + u, eanL(d)));
        font.glyphs.push_back(dataHeight('a' + u, eanR(d)));
        if (gSet) font.glyphs.push_back(dataHeight('o' + u, eanG(d)));
        if (upcaSets) {
            font.glyphs.push_back(guardHeight('A' + u, eanL(d)));
            font.glyphs.push_back(guardHeight('r' + u, eanR(d)));
        }
        font.glyphs.push_back(outsideDigit('!' + u));
    }
    font.glyphs.push_back(guardHeight('-', Elements().modulesOf("01010")));
}

FontDesign eanFont() {
    FontDesign font{EAN_FONT, "Stavewise EAN", 1024, 64, {2, 3}, {}};
    addEanSets(font, /*gSet=*/true, /*upcaSets=*/false);
    font.glyphs.push_back(guardHeight('[', Elements().space(11).modulesOf("101")));
    font.glyphs.push_back(guardHeight(']', Elements().modulesOf("101").space(7)));
    font.glyphs.push_back(guardHeight('{', Elements().space(9).modulesOf("101")));
    font.glyphs.push_back(guardHeight('}', Elements().modulesOf("010101").space(7)));
    return font;
}

FontDesign upcaFont() {
    FontDesign font{UPCA_FONT, "Stavewise UPC-A", 1024, 64, {2, 3}, {}};
    addEanSets(font, /*gSet=*/false, /*upcaSets=*/true);
    font.glyphs.push_back(guardHeight('[', Elements().space(9).modulesOf("101")));
    font.glyphs.push_back(guardHeight(']', Elements().modulesOf("101").space(9)));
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
    // 1 X before the start guard: after a main symbol's right quiet zone (7 X,
    // or 9 X for UPC-A) the add-on stands 8 or 10 X away, inside the
    // standard's 7 to 12 X.
    font.glyphs.push_back(addOnGlyph('<', Elements().space(1).modulesOf("1011"), false));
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
    FontDesign font{POSTNET_FONT, "Stavewise POSTNET", 1100, 1, {1}, {}};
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

std::vector<FontDesign> allFonts() {
    return {code128Font(), code39Font(), code93Font(), codabarFont(), plesseyFont(),
            postnetFont(), interleavedFont(), itf14Font(), industrialFont(), eanFont(),
            upcaFont(), addOnFont(), dataBarFont()};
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
            const std::string where = std::string(design.file) + " " + glyphName(g.codePoint) + " at " +
                                      std::to_string(ppm) + " px/" + unit;
            if (!face.hasGlyph(g.codePoint)) continue;  // reported by NamesAndCharacterMap
            EXPECT_EQ(face.advanceUnits(g.codePoint), std::lround(g.advance * design.unitsPerModule))
                << where << ": advance in font units";
            const Layout layout = layOut({{&face, {g.codePoint}}}, {FT_LOAD_NO_HINTING, 0, 0, 0});
            const int width = layout.penEnd - layout.penStart;
            EXPECT_EQ(width, std::lround(g.advance * ppm)) << where << ": advance in pixels";
            if (layout.inkRight > layout.inkLeft) {
                EXPECT_GE(layout.inkLeft, layout.penStart) << where << ": ink left of the origin";
                EXPECT_LE(layout.inkRight, layout.penEnd) << where << ": ink right of the advance";
            }
            const double top = static_cast<double>(layout.baseline) / ppm;
            EXPECT_TRUE(top >= g.inkTopMin && top <= g.inkTopMax)
                << where << ": ink reaches " << top << xName << " above the baseline, expected " << g.inkTopMin
                << (g.inkTopMax > g.inkTopMin ? " to " + std::to_string(g.inkTopMax) : std::string());
            EXPECT_EQ(layout.image.height - layout.baseline, 0) << where << ": ink below the baseline";
            for (const RowCheck& row : g.rows) {
                const int y = rowAt(layout, row.at * ppm);
                const std::vector<Span> got = runsAlongRow(layout.image, y, layout.penStart, layout.penEnd);
                const std::vector<Span> want = row.expected.inPixels(ppm);
                if (got != want)
                    ADD_FAILURE() << where << ", " << row.at << xName << " above the baseline: expected runs "
                                  << describeRuns(want, ppm) << ", got " << describeRuns(got, ppm);
                if (g.onGrid && y >= 0 && y < layout.image.height)
                    for (int x = 0; x < layout.image.width; ++x) {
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

INSTANTIATE_TEST_SUITE_P(Fonts, FontGeometry, ::testing::ValuesIn(allFonts()),
                         [](const ::testing::TestParamInfo<FontDesign>& param) {
                             std::string name = param.param.file;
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

// ISO/IEC 15420 puts an add-on 7 to 12 X after its main symbol; the fonts make
// the gap from the main symbol's right bearing and the add-on's left bearing.
TEST(WholeSymbolGeometry, AddOnGap) {
    struct GapCase {
        std::vector<std::string> main;
        const char* font;
        int gap;  // modules
    };
    const std::vector<GapCase> cases = {
        {{"EAN13", "400638133393", "0"}, EAN_FONT, 8},
        {{"EAN8", "9638507", "0"}, EAN_FONT, 8},
        {{"UPCE", "654321", "0"}, EAN_FONT, 8},
        {{"UPCA", "03600029145", "0"}, UPCA_FONT, 10},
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
        // The add-on bars start at the main symbol's advance; the gap is the
        // space run that ends there.
        const Layout mainOnly = layOut({{&face, decodeUtf8(mainString)}}, {FT_LOAD_NO_HINTING, 0, 0, 0});
        const std::vector<Span> runs = runsAlongRow(layout.image, rowAt(layout, 30 * 2), layout.penStart, layout.penEnd);
        int x = 0, gap = -1;
        for (const Span& run : runs) {
            if (!run.bar && x < mainOnly.penEnd && x + run.length > mainOnly.penEnd) gap = run.length;
            x += run.length;
        }
        EXPECT_EQ(gap, c.gap * 2) << test::describe(c.main) << " then EXT2: gap of " << gap / 2.0 << " X";
        EXPECT_TRUE(c.gap >= 7 && c.gap <= 12);
    }
}

}  // namespace
}  // namespace stavewise::fonttest
