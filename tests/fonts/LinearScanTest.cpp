// The symbols libzint encodes, set in their fonts as Linux applications set
// text (FreeType): DataBar Expanded read by ZXing-C++ and zbar as exactly its
// element strings; Expanded Stacked, Limited and Expanded read back module by
// module and compared with libzint's own modules, since Debian 12's readers
// read neither of the first two; Intelligent Mail's bars measured at 1200 dpi
// against USPS-B-3200's ranges, their states against libzint's.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Decoders.h"
#include "FontFiles.h"
#include "render/FontRender.h"
#include "support/Process.h"
#include "zint/Modules.h"
#include "zint/Zint.h"

namespace stavewise::fonttest {
namespace {

// Every test here needs libzint (Debian: libzint-dev, which CI installs).
class LibzintFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        if (zint::library(&why) == nullptr) GTEST_SKIP() << "libzint cannot be loaded: " << why;
    }
};

using test::runStavewise;

// libzint's symbologies and input mode (zint.h).
constexpr int ZINT_DBAR_LTD = 30;
constexpr int ZINT_DBAR_EXP = 31;
constexpr int ZINT_DBAR_EXPSTK = 81;
constexpr int ZINT_USPS_IMAIL = 85;
constexpr int ZINT_GS1_PARENS = 2 | 0x10;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(text.substr(at, end - at));
    return lines;
}

// The font string the command prints, one entry per line.
std::vector<std::string> fontLines(const std::vector<std::string>& args) {
    const test::ProcessResult r = runStavewise(args);
    EXPECT_EQ(r.status, 0) << r.err;
    return linesOf(r.out);
}

zint::ModuleRows libzintModules(int symbology, int inputMode, int option2, const std::string& data) {
    const zint::Encoding encoding = zint::encodeModules(symbology, inputMode, option2, data);
    EXPECT_EQ(encoding.state, zint::Encoding::State::Encoded) << encoding.reason;
    return encoding.modules;
}

Layout layLine(const Face& face, const std::string& line, int margin) {
    LayoutOptions options;
    options.leftMargin = margin;
    options.rightMargin = margin;
    options.verticalMargin = margin;
    return layOut({{&face, decodeUtf8(line)}}, options);
}

// DataBar Expanded with the element strings of fresh food and coupons: ZXing
// gives them as written, after the symbology identifier ]e0; zbar gives the
// element strings without brackets (each of these ends in the one AI of
// variable length, so no separator stands between them).
struct ExpandedCase {
    const char* name;
    const char* data;
    const char* zbar;
};
constexpr ExpandedCase EXPANDED_CASES[] = {
    {"weight", "(01)09501101530003(3103)000123", "01095011015300033103000123"},
    {"price_and_sell_by", "(01)09501101530003(15)271231(3922)1295", "0109501101530003152712313922" "1295"},
    {"weight_price_date", "(01)09501101530003(3103)001750(17)270115(3922)0899",
     "0109501101530003310300175017270115" "39220899"},
    {"coupon", "(8110)106141416543213500110000310123196000", "8110106141416543213500110000310123196000"},
};

struct Print {
    const char* name;
    double points;
    unsigned dpi;
};
// An office printer at the sizes the font's docs name, and a 203 dpi label
// printer at the sizes `stavewise --sizes 203` gives it (2 and 3 dots a
// module); at 14 pt there, 2.8 dots a module, ZXing-C++ 1.4 lost two of the
// four symbols where zbar read them all.
constexpr Print PRINTS[] = {{"10pt_300dpi", 10, 300}, {"12pt_300dpi", 12, 300}, {"9.93pt_203dpi", 9.93, 203},
                            {"14.90pt_203dpi", 14.90, 203}};

TEST_F(LibzintFontTest, DataBarExpanded_ReadByBothDecodersAsItsElementStrings) {
    FreeType freeType;
    Face face(freeType, fontPath(fontFileOf("GS1DatabarExpanded")));
    for (const ExpandedCase& c : EXPANDED_CASES) {
        const std::vector<std::string> lines = fontLines({"GS1DatabarExpanded", c.data});
        ASSERT_EQ(lines.size(), 1u);
        for (const Print& print : PRINTS) {
            SCOPED_TRACE(std::string(c.name) + " " + print.name);
            face.setPointSize(print.points, print.dpi);
            const Layout layout = layLine(face, lines[0], 12);
            EXPECT_EQ(layout.missingGlyphs, 0);
            EXPECT_EQ(readWithZXingIdentified(layout.image, Symbology::DataBarExpanded),
                      std::vector<std::string>{std::string("]e0") + c.data});
            EXPECT_EQ(readWithZbar(layout.image, Symbology::DataBarExpanded, false), std::vector<std::string>{c.zbar});
        }
    }
}

// A font string read back module by module: each line set alone at a whole
// number of pixels per module, its row sampled halfway up and each separator
// row in its middle, against libzint's rows.
void expectModulesOfLibzint(const std::string& font, const std::vector<std::string>& lines,
                            const zint::ModuleRows& modules, bool separated) {
    constexpr int PX = 4;
    FreeType freeType;
    Face face(freeType, fontPath(font));
    face.setPixelsPerEm(modulesPerEm(font) * PX);
    const std::size_t rowsPerLine = separated ? 4 : 1;
    ASSERT_EQ((modules.rows.size() + rowsPerLine - 1) / rowsPerLine, lines.size());
    for (std::size_t line = 0; line < lines.size(); ++line) {
        SCOPED_TRACE("line " + std::to_string(line));
        const Layout layout = layLine(face, lines[line], 0);
        EXPECT_EQ(layout.missingGlyphs, 0);
        EXPECT_EQ(layout.penEnd - layout.penStart, modules.width * PX) << "the line is as wide as the symbol";
        // Modules above the baseline: the row's middle, then separator row k's.
        std::vector<std::pair<double, std::size_t>> samples = {{separated ? 20.0 : 15.0, line * rowsPerLine}};
        for (std::size_t k = 0; separated && k < 3 && line * 4 + 1 + k < modules.rows.size(); ++k)
            samples.push_back({2.5 - static_cast<double>(k), line * 4 + 1 + k});
        for (const auto& [above, row] : samples) {
            const int y = rowAt(layout, above * PX);
            std::string drawn, wanted;
            for (int c = 0; c < modules.width; ++c) {
                drawn += layout.image.at(layout.penStart + c * PX + PX / 2, y) < 128 ? '1' : '0';
                wanted += modules.rows[row][static_cast<std::size_t>(c)] != 0 ? '1' : '0';
            }
            EXPECT_EQ(drawn, wanted) << "libzint's row " << row;
        }
    }
}

TEST_F(LibzintFontTest, DataBarExpandedStacked_EverySegmentCountIsLibzintsModules) {
    const std::string data = "(01)09501101530003(3103)001750(3922)0899(17)270115(10)LOT42";
    for (int segments = 2; segments <= 22; segments += 2) {
        SCOPED_TRACE(std::to_string(segments) + " segments per row");
        expectModulesOfLibzint(fontFileOf("GS1DatabarExpandedStacked"),
                               fontLines({"GS1DatabarExpandedStacked", data, std::to_string(segments)}),
                               libzintModules(ZINT_DBAR_EXPSTK, ZINT_GS1_PARENS, segments / 2, data),
                               /*separated=*/true);
    }
}

// The lines stack only if the line height is the glyphs' height: 37 modules
// of ascent, nothing below the baseline, no gap.
TEST_F(LibzintFontTest, DataBarExpandedStacked_LinesStackExactly) {
    FreeType freeType;
    Face face(freeType, fontPath(fontFileOf("GS1DatabarExpandedStacked")));
    const FT_Face f = face.get();
    EXPECT_EQ(f->ascender, 37 * static_cast<int>(f->units_per_EM) / 14);
    EXPECT_EQ(f->descender, 0);
    EXPECT_EQ(f->height, f->ascender);
}

TEST_F(LibzintFontTest, DataBarExpandedAndLimited_AreLibzintsModules) {
    for (const ExpandedCase& c : EXPANDED_CASES) {
        SCOPED_TRACE(c.name);
        expectModulesOfLibzint(fontFileOf("GS1DatabarExpanded"), fontLines({"GS1DatabarExpanded", c.data}),
                               libzintModules(ZINT_DBAR_EXP, ZINT_GS1_PARENS, 0, c.data), /*separated=*/false);
    }
    // Limited's range: GTINs from 0 to 1999999999999 (and its check digit).
    for (const char* gtin : {"0000000000000", "0950110153000", "1501234567890", "1999999999999", "0000000000001"}) {
        SCOPED_TRACE(gtin);
        expectModulesOfLibzint(fontFileOf("GS1DatabarLimited"), fontLines({"GS1DatabarLimited", gtin}),
                               libzintModules(ZINT_DBAR_LTD, 0, 0, gtin), /*separated=*/false);
    }
}

// Intelligent Mail at 12 pt printed at 1200 dpi: per bar its left edge,
// width and the rows it covers, against USPS-B-3200's ranges, and its state
// (from which way it reaches past the tracker) against libzint's.
TEST_F(LibzintFontTest, IntelligentMail_BarsAtTwelvePointAre22PerInchAndWithinUspsRanges) {
    constexpr double DPI = 1200;
    FreeType freeType;
    Face face(freeType, fontPath(fontFileOf("IntelligentMail")));
    face.setPointSize(12, static_cast<unsigned>(DPI));
    for (const char* data : {"01234567094987654321-01234567891", "00040123456200800001-987654321",
                             "53379777234994544928-51135759461", "40120111574675115924"}) {
        SCOPED_TRACE(data);
        const std::vector<std::string> lines = fontLines({"IntelligentMail", data});
        ASSERT_EQ(lines.size(), 1u);
        const Layout layout = layLine(face, lines[0], 20);
        // The tracker's middle: 0.075 in above the baseline, where every bar is.
        const std::vector<Span> runs = runsAlongRow(layout.image, rowAt(layout, 0.075 * DPI), 0, layout.image.width);
        std::vector<int> lefts, widths;
        for (int x = 0, i = 0; i < static_cast<int>(runs.size()); x += runs[static_cast<std::size_t>(i)].length, ++i)
            if (runs[static_cast<std::size_t>(i)].bar) {
                lefts.push_back(x);
                widths.push_back(runs[static_cast<std::size_t>(i)].length);
            }
        ASSERT_EQ(lefts.size(), 65u);
        // The nominal 1/22 in is 54.5 dots; hinted layout, as FreeType's
        // applications use it, rounds each advance to a whole dot.
        const double pitch = (lefts.back() - lefts.front()) / 64.0;
        EXPECT_NEAR(pitch, DPI / 22, 0.5) << "dots from bar to bar";
        EXPECT_GE(DPI / pitch, 20.0) << "bars per inch";
        EXPECT_LE(DPI / pitch, 24.0) << "bars per inch";
        const zint::ModuleRows bars = libzintModules(ZINT_USPS_IMAIL, 0, 0, data);
        std::string states, wanted;
        for (std::size_t b = 0; b < 65; ++b) {
            const double width = widths[b] / DPI;
            EXPECT_GE(width, 0.015);
            EXPECT_LE(width, 0.025);
            EXPECT_NEAR(width, 0.020, 1.5 / DPI);
            // The rows the bar's middle column covers, in inches above the baseline.
            const int column = lefts[b] + widths[b] / 2;
            int top = -1, bottom = -1;
            for (int y = 0; y < layout.image.height; ++y)
                if (layout.image.at(column, y) < 128) {
                    if (top < 0) top = y;
                    bottom = y + 1;
                }
            const double high = (layout.baseline - top) / DPI, low = (layout.baseline - bottom) / DPI;
            const bool up = high > 0.1 + 1.5 / DPI, down = low < 0.05 - 1.5 / DPI;
            states += up ? (down ? 'F' : 'A') : (down ? 'D' : 'T');
            wanted += bars.rows[0][2 * b] ? (bars.rows[2][2 * b] ? 'F' : 'A') : (bars.rows[2][2 * b] ? 'D' : 'T');
            const double height = high - low;
            const double expected = up && down ? 0.150 : up || down ? 0.100 : 0.050;
            EXPECT_NEAR(height, expected, 1.5 / DPI) << "bar " << b;
            if (up && down) {
                EXPECT_GE(height, 0.125);
                EXPECT_LE(height, 0.165);
            } else if (!up && !down) {
                EXPECT_GE(height, 0.039);
                EXPECT_LE(height, 0.057);
            }
        }
        EXPECT_EQ(states, wanted) << "as libzint draws it";
        EXPECT_EQ(states, lines[0]) << "named by the USPS's letters";
    }
}

}  // namespace
}  // namespace stavewise::fonttest
