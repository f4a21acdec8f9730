// Whole symbols as users get them: the built stavewise's font string set in
// its font the way Linux applications set text (FreeType's default, hinted
// glyphs and advances), then read by ZXing-C++ and by zbar. The text each
// decoder must return is what the standard says the symbol carries, in that
// decoder's conventions:
// - GS1-128: both drop the FNC1 in first position (it is the symbology
//   identifier ]C1) and return each later FNC1 as GS (0x1D).
// - Check characters: Code 128 and Code 93 ones are stripped by both; Code 39
//   and Interleaved 2 of 5 ones are returned as data.
// - Code 39 Full ASCII: ZXing in its extended mode returns the ASCII text,
//   zbar returns the character pairs.
// - Add-ons: ZXing appends the add-on to the main text after a space, zbar
//   returns the two as separate symbols.
// - DataBar-14: ZXing returns the 14 digits, zbar "01" and the 14 digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Decoders.h"
#include "FontFiles.h"
#include "render/FontRender.h"
#include "support/CliCase.h"
#include "support/Process.h"

namespace stavewise::fonttest {
namespace {

// Symbols stavewise prints that standard scanners reject, by what makes them so.
enum class Exemption { None, Code93WithoutCheck, CodabarWithoutStartStop, Itf14NotFourteenDigits, PostnetLength };

// How the top-level README names each exemption.
std::string readmePhrase(Exemption e) {
    switch (e) {
        case Exemption::Code93WithoutCheck: return "Code93 without its check characters";
        case Exemption::CodabarWithoutStartStop: return "Codabar data without its start/stop letters";
        case Exemption::Itf14NotFourteenDigits: return "ITF-14 with other than 14 digits";
        case Exemption::PostnetLength: return "POSTNET with other than 5, 9 or 11 digits";
        case Exemption::None: break;
    }
    return {};
}

struct ScanCase {
    std::string name;
    std::vector<std::string> args;  // plain mode: the font string only; set in args[0]'s font
    std::optional<Symbology> symbology;  // none: no decoder reads it
    std::vector<std::string> zxing;      // every text the decoder must return
    std::vector<std::string> zbar;
    Exemption exempt = Exemption::None;
    std::vector<std::string> addOnArgs = {};  // EXT2/EXT5, set straight after the main symbol
    // The one size at which ZXing-C++ is not asked to read the case (README:
    // ZXing rejects a Codabar character whose widest bar is more than three
    // times its widest space, which anti-aliasing reaches there); zbar still is.
    std::string zxingExcusedAt = {};
    // The same for the ink-spread variants alone (docs/testing.md: hinted layout rounds
    // each DataBar element's advance up by almost half a pixel there, which
    // widens every space by as much as the narrowing already does).
    std::string zxingExcusedInInkSpreadAt = {};
};

const std::string GS = "\x1D";

// clang-format off
const std::vector<ScanCase> CASES = {
    // Code 128: each start, Shift, Code C and Code B, the two-byte glyphs, FNC1.
    {"Code128A_controls", {"Code128A", "CODE\tA\x1F"}, Symbology::Code128,
     {"CODE\tA\x1F"}, {"CODE\tA\x1F"}},
    {"Code128B_all_of_set_B", {"Code128B", "Code 128 {|}~\x7F"}, Symbology::Code128,
     {"Code 128 {|}~\x7F"}, {"Code 128 {|}~\x7F"}},
    {"Code128C_pairs_95_to_99", {"Code128C", "9596979899000112"}, Symbology::Code128,
     {"9596979899000112"}, {"9596979899000112"}},
    {"Code128C_odd_count", {"Code128C", "12345"}, Symbology::Code128, {"012345"}, {"012345"}},
    {"Code128Auto_start_C", {"Code128Auto", "1234"}, Symbology::Code128, {"1234"}, {"1234"}},
    {"Code128Auto_shift", {"Code128Auto", "A\tB\x1F"}, Symbology::Code128, {"A\tB\x1F"}, {"A\tB\x1F"}},
    {"Code128Auto_code_C_and_B", {"Code128Auto", "A12345678B"}, Symbology::Code128,
     {"A12345678B"}, {"A12345678B"}},
    // GS1-128 element strings: FNC1 after a variable-length field only (strict),
    // or after every field but the last.
    {"UCCEAN_strict", {"UCCEAN", "(01)12345678901231(10)ABC(21)XYZ", "1"}, Symbology::Code128,
     {"011234567890123110ABC" + GS + "21XYZ"}, {"011234567890123110ABC" + GS + "21XYZ"}},
    {"UCCEAN_not_strict", {"UCCEAN", "(01)12345678901231(10)ABC(21)XYZ", "0"}, Symbology::Code128,
     {"0112345678901231" + GS + "10ABC" + GS + "21XYZ"}, {"0112345678901231" + GS + "10ABC" + GS + "21XYZ"}},
    {"UCCEAN_code_C", {"UCCEAN", "(00)123456789012345675", "1"}, Symbology::Code128,
     {"00123456789012345675"}, {"00123456789012345675"}},
    {"UCCEAN_code_B_escape", {"UCCEAN", "(10)123(21)45", "1"}, Symbology::Code128,
     {"10123" + GS + "2145"}, {"10123" + GS + "2145"}},

    // Code 39: every character; the check character is data to both readers.
    {"Code39_check", {"Code39", "CODE 39", "1"}, Symbology::Code39, {"CODE 39R"}, {"CODE 39R"}},
    {"Code39_every_character", {"Code39", "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%", "0"},
     Symbology::Code39,
     {"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%"}, {"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%"}},
    {"Code39ASCII_check", {"Code39ASCII", "Code39", "1"}, Symbology::Code39FullAscii,
     {"Code39Q"}, {"C+O+D+E39Q"}},
    // One character of every full-ASCII row: + $ % / pairs, and the four
    // symbols the pairs use, as data.
    {"Code39ASCII_pairs", {"Code39ASCII", "a$%/+!:;@[`{\x01\x1B\x7F", "0"},
     Symbology::Code39FullAscii,
     {"a$%/+!:;@[`{\x01\x1B\x7F"}, {"+A/D/E/O/K/A/Z%F%V%K%W%P$A%A%T"}},

    // Code 93: the four shifts; check characters stripped by both.
    {"Code93_check", {"Code93", "TEST93", "1"}, Symbology::Code93, {"TEST93"}, {"TEST93"}},
    {"Code93_shifts", {"Code93", "Code 93!\x01~", "1"}, Symbology::Code93,
     {"Code 93!\x01~"}, {"Code 93!\x01~"}},
    {"Code93_no_check", {"Code93", "TEST93", "0"}, std::nullopt, {}, {},
     Exemption::Code93WithoutCheck},

    // Codabar: the data brings its start/stop letters.
    {"Codabar_A_B", {"Codabar", "A40156B"}, Symbology::Codabar, {"A40156B"}, {"A40156B"}},
    {"Codabar_narrow_bar_characters", {"Codabar", "C0123456789-$D"}, Symbology::Codabar,
     {"C0123456789-$D"}, {"C0123456789-$D"}},
    // ':', '/', '.' and '+' have three wide bars and only narrow spaces.
    {"Codabar_wide_bar_characters", {"Codabar", "A:/.+B"}, Symbology::Codabar,
     {"A:/.+B"}, {"A:/.+B"}, Exemption::None, {}, "300dpi_12pt"},
    {"Codabar_no_start_stop", {"Codabar", "40156"}, std::nullopt, {}, {},
     Exemption::CodabarWithoutStartStop},

    // Interleaved 2 of 5, the check digit returned as data; ITF-14 in both
    // bearer styles.
    {"I2of5_check", {"I2of5", "1234567", "1"}, Symbology::Interleaved, {"12345670"}, {"12345670"}},
    {"I2of5_two_byte_pairs", {"I2of5", "91929394959697989900", "0"}, Symbology::Interleaved,
     {"91929394959697989900"}, {"91929394959697989900"}},
    {"ITF14_top_bottom", {"ITF14", "1540014128876", "1", "0"}, Symbology::Interleaved,
     {"15400141288763"}, {"15400141288763"}},
    {"ITF14_rectangle", {"ITF14", "1540014128876", "1", "1"}, Symbology::Interleaved,
     {"15400141288763"}, {"15400141288763"}},
    {"ITF14_six_digits", {"ITF14", "123456", "0", "0"}, std::nullopt, {}, {},
     Exemption::Itf14NotFourteenDigits},

    // EAN/UPC: every glyph set and guard, both styles, the add-ons.
    {"EAN13", {"EAN13", "400638133393", "0"}, Symbology::EAN13, {"4006381333931"}, {"4006381333931"}},
    {"EAN13_extended", {"EAN13", "590123412345", "1"}, Symbology::EAN13,
     {"5901234123457"}, {"5901234123457"}},
    {"EAN8", {"EAN8", "9638507", "0"}, Symbology::EAN8, {"96385074"}, {"96385074"}},
    {"UPCE", {"UPCE", "654321", "0"}, Symbology::UPCE, {"06543217"}, {"06543217"}},
    {"UPCE_extended", {"UPCE", "123456", "1"}, Symbology::UPCE, {"01234565"}, {"01234565"}},
    {"UPCA", {"UPCA", "03600029145", "0"}, Symbology::UPCA, {"036000291452"}, {"036000291452"}},
    {"UPCA_extended", {"UPCA", "01234567890", "1"}, Symbology::UPCA,
     {"012345678905"}, {"012345678905"}},
    {"EAN13_EXT5", {"EAN13", "400638133393", "0"}, Symbology::EAN13,
     {"4006381333931 52495"}, {"4006381333931", "52495"}, Exemption::None, {"EXT5", "52495"}},
    {"EAN13_extended_EXT2", {"EAN13", "400638133393", "1"}, Symbology::EAN13,
     {"4006381333931 34"}, {"4006381333931", "34"}, Exemption::None, {"EXT2", "34"}},
    {"UPCA_EXT2", {"UPCA", "03600029145", "0"}, Symbology::UPCA,
     {"036000291452 07"}, {"036000291452", "07"}, Exemption::None, {"EXT2", "07"}},
    {"UPCE_EXT5", {"UPCE", "654321", "0"}, Symbology::UPCE,
     {"06543217 00001"}, {"06543217", "00001"}, Exemption::None, {"EXT5", "1"}},

    // DataBar-14.
    {"GS1Databar14", {"GS1Databar14", "2001234567890"}, Symbology::DataBar,
     {"20012345678909"}, {"0120012345678909"}},
    {"GS1Databar14_zero", {"GS1Databar14", ""}, Symbology::DataBar,
     {"00000000000000"}, {"0100000000000000"}, Exemption::None, {}, {}, "300dpi_12pt"},

    {"POSTNET_four_digits", {"POSTNET", "1234"}, std::nullopt, {}, {}, Exemption::PostnetLength},
};
// clang-format on

std::string fontString(const std::vector<std::string>& args) {
    static std::map<std::vector<std::string>, std::string> cache;
    auto found = cache.find(args);
    if (found != cache.end()) return found->second;
    const test::ProcessResult run = test::runStavewise(args);
    std::string out = run.out;
    if (run.status != 0 || out.empty() || out.back() != '\n') {
        ADD_FAILURE() << test::describe(args) << ": status " << run.status << ", output " << test::hex(out);
        return {};
    }
    out.pop_back();
    return cache[args] = out;
}

// One rendering size: whole pixels per module, or a point
// size on a 300 dpi printer.
struct Size {
    std::string name;
    friend void PrintTo(const Size& size, std::ostream* os) { *os << size.name; }
    int pixelsPerModule;  // 0: by points
    double points;

    void apply(Face& face, unsigned modulesPerEm) const {
        if (pixelsPerModule > 0)
            face.setPixelsPerEm(modulesPerEm * static_cast<unsigned>(pixelsPerModule));
        else
            face.setPointSize(points, 300);
    }
};

const std::vector<Size> SIZES = {
    {"2px", 2, 0}, {"3px", 3, 0}, {"4px", 4, 0}, {"300dpi_10pt", 0, 10}, {"300dpi_12pt", 0, 12},
};

// The margins the fonts' README asks users to leave: where a symbology's
// start and stop letters vary (Codabar) or are shared (Code 39), the fonts
// cannot carry the quiet zone; after an add-on, 5 X.
struct Margins {
    double left = 0, right = 0;  // modules
};
// The font the keyword table gives the case's keyword.
std::string fontOf(const ScanCase& c) { return fontFileOf(c.args.at(0)); }

Margins marginsFor(const ScanCase& c) {
    const std::string font = fontOf(c);
    if (font == CODE39_FONT || font == CODABAR_FONT) return {10, 10};
    if (!c.addOnArgs.empty()) return {0, 5};
    return {};
}

struct Rendered {
    Layout layout;
    double modulePixels;  // as FreeType set the size
};

// The fonts a case is set in: its font in one variant and, for EAN/UPC, also
// the Bars family of that font (the same bars without the digits).
struct FontChoice {
    std::string main, addOn;
};

// 0: the font itself; 10 or 20: its ink-spread variant.
std::string variantOf(const std::string& file, int reduction) {
    return reduction == 0 ? file : inkSpreadFile(file, reduction);
}

std::vector<FontChoice> fontsFor(const ScanCase& c, int reduction) {
    const std::string font = fontOf(c);
    std::vector<FontChoice> fonts = {{variantOf(font, reduction), variantOf(fontFileOf("EXT2"), reduction)}};
    const char* bars = font == EAN_FONT ? EAN_BARS_FONT : font == UPCA_FONT ? UPCA_BARS_FONT : nullptr;
    if (bars) fonts.push_back({variantOf(bars, reduction), fonts[0].addOn});
    return fonts;
}

Rendered render(const FreeType& freeType, const ScanCase& c, const FontChoice& fonts, const Size& size) {
    const std::string main = fontString(c.args);
    Face face(freeType, fontPath(fonts.main));
    size.apply(face, modulesPerEm(fonts.main));
    std::vector<Segment> segments = {{&face, decodeUtf8(main)}};
    std::unique_ptr<Face> addOnFace;
    if (!c.addOnArgs.empty()) {
        addOnFace = std::make_unique<Face>(freeType, fontPath(fonts.addOn));
        size.apply(*addOnFace, modulesPerEm(fonts.addOn));
        segments.push_back({addOnFace.get(), decodeUtf8(fontString(c.addOnArgs))});
    }
    const Margins m = marginsFor(c);
    const double x = face.pixelsPerUnit() * face.unitsPerEm() / modulesPerEm(fonts.main);
    LayoutOptions options;
    options.loadFlags = FT_LOAD_DEFAULT;
    options.leftMargin = static_cast<int>(std::lround(m.left * x));
    options.rightMargin = static_cast<int>(std::lround(m.right * x));
    options.verticalMargin = 4;
    return {layOut(segments, options), x};
}

std::string printable(const std::string& text) {
    std::string out;
    for (unsigned char ch : text) {
        if (ch < 32 || ch > 126) {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", ch);
            out += code;
        } else {
            out += static_cast<char>(ch);
        }
    }
    return out;
}

std::string printable(const std::vector<std::string>& texts) {
    std::string out = "{";
    for (const std::string& t : texts) out += (out.size() > 1 ? ", \"" : "\"") + printable(t) + "\"";
    return out + "}";
}

std::vector<std::string> sorted(std::vector<std::string> texts) {
    std::sort(texts.begin(), texts.end());
    return texts;
}

struct Outcome {
    bool zxing = false, zbar = false;
    std::string zxingGot, zbarGot;
};

Outcome decode(const ScanCase& c, const GreyImage& image) {
    Outcome o;
    const bool addOn = !c.addOnArgs.empty();
    const std::vector<std::string> zx = sorted(readWithZXing(image, *c.symbology, addOn));
    const std::vector<std::string> zb = sorted(readWithZbar(image, *c.symbology, addOn));
    o.zxing = zx == sorted(c.zxing);
    o.zbar = zb == sorted(c.zbar);
    o.zxingGot = printable(zx);
    o.zbarGot = printable(zb);
    return o;
}

// Each size, with the fonts as they are and with their ink-spread variants.
class ScanAtSize : public ::testing::TestWithParam<std::tuple<Size, int>> {};

TEST_P(ScanAtSize, EveryCaseDecodesWithBothReaders) {
    const Size& size = std::get<0>(GetParam());
    const int reduction = std::get<1>(GetParam());
    FreeType freeType;
    int zxingRead = 0, zbarRead = 0, decoded = 0;
    std::string failedNames;
    for (const ScanCase& c : CASES) {
        for (const FontChoice& fonts : fontsFor(c, reduction)) {
            SCOPED_TRACE(c.name + " in " + fonts.main + " at " + size.name);
            const Rendered rendered = render(freeType, c, fonts, size);
            const Layout& layout = rendered.layout;
            // A code point the font lacks would draw nothing, or the wrong bars.
            EXPECT_EQ(layout.missingGlyphs, 0) << fonts.main << " lacks glyphs for " << test::describe(c.args);
            if (fontOf(c) == ITF14_FONT) {
                // The bearers must run unbroken across glyph joins once advances
                // are rounded to whole pixels.
                for (double at : {2.0, 38.0}) {
                    const int row = rowAt(layout, at * rendered.modulePixels);
                    const std::vector<Span> bearer = runsAlongRow(layout.image, row, layout.penStart, layout.penEnd);
                    EXPECT_EQ(bearer.size(), 1u) << "bearer at " << at << " X: "
                                                 << describeRuns(bearer, rendered.modulePixels);
                }
            }
            if (c.exempt != Exemption::None) continue;
            ++decoded;
            const Outcome o = decode(c, layout.image);
            const bool zxingOk = o.zxing || c.zxingExcusedAt == size.name ||
                                 (reduction != 0 && c.zxingExcusedInInkSpreadAt == size.name);
            zxingRead += o.zxing;
            zbarRead += o.zbar;
            if (zxingOk && o.zbar) continue;
            failedNames += " " + c.name + "(" + fonts.main + ")";
            // What the readers saw, in modules: where rounding to whole pixels
            // pushed an element or a quiet zone past a reader's tolerance.
            const std::string runs = describeRuns(
                runsAlongRow(layout.image, layout.image.height / 2, 0, layout.image.width), rendered.modulePixels);
            if (!zxingOk)
                ADD_FAILURE() << fonts.main << ": ZXing read " << o.zxingGot << ", expected " << printable(c.zxing)
                              << "\n  runs across the middle: " << runs;
            if (!o.zbar)
                ADD_FAILURE() << fonts.main << ": zbar read " << o.zbarGot << ", expected " << printable(c.zbar)
                              << "\n  runs across the middle: " << runs;
        }
    }
    std::cout << size.name << (reduction ? " BWR" + std::to_string(reduction) : std::string()) << ": ZXing "
              << zxingRead << "/" << decoded << ", zbar " << zbarRead << "/" << decoded
              << (failedNames.empty() ? "" : ", failing:" + failedNames) << "\n";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScanAtSize,
                         ::testing::Combine(::testing::ValuesIn(SIZES),
                                            ::testing::Values(0, BAR_WIDTH_REDUCTIONS[0], BAR_WIDTH_REDUCTIONS[1])),
                         [](const ::testing::TestParamInfo<std::tuple<Size, int>>& param) {
                             const int reduction = std::get<1>(param.param);
                             const std::string variant = reduction ? "_BWR" + std::to_string(reduction) : "";
                             return std::get<0>(param.param).name + variant;
                         });

// Not a pass/fail check: how small the symbols may get before a case stops
// decoding, for the README's figures.
TEST(ScanLimits, SmallestPixelsPerModulePerReader) {
    FreeType freeType;
    for (const char* reader : {"ZXing", "zbar"}) {
        int smallest = 0;
        for (int ppm = 4; ppm >= 1; --ppm) {
            const Size size{std::to_string(ppm) + "px", ppm, 0};
            bool all = true;
            for (const ScanCase& c : CASES) {
                if (c.exempt != Exemption::None) continue;
                const Outcome o = decode(c, render(freeType, c, fontsFor(c, 0)[0], size).layout.image);
                if (!(std::string(reader) == "ZXing" ? o.zxing : o.zbar)) {
                    all = false;
                    break;
                }
            }
            if (!all) break;
            smallest = ppm;
        }
        std::cout << reader << ": every case decodes down to "
                  << (smallest ? std::to_string(smallest) + " px per module" : std::string("none of 1-4 px")) << "\n";
    }
}

// The exempt cases name exactly the symbols the README says scanners reject.
TEST(ScanExemptions, AreExactlyTheReadmeList) {
    std::ifstream in(STAVEWISE_README);
    ASSERT_TRUE(in) << STAVEWISE_README;
    std::string paragraph, line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (!inside && line.rfind("Symbols that standard scanners reject", 0) == 0) inside = true;
        if (!inside) continue;
        if (line.empty()) break;
        paragraph += (paragraph.empty() ? "" : " ") + line;
    }
    ASSERT_FALSE(paragraph.empty()) << "README.md has no paragraph beginning \"Symbols that standard scanners reject\"";
    const std::size_t colon = paragraph.find(": ");
    ASSERT_NE(colon, std::string::npos) << paragraph;
    std::string list = paragraph.substr(colon + 2);

    std::vector<Exemption> kinds;
    for (const ScanCase& c : CASES)
        if (c.exempt != Exemption::None && std::find(kinds.begin(), kinds.end(), c.exempt) == kinds.end())
            kinds.push_back(c.exempt);
    for (Exemption kind : kinds) {
        const std::string phrase = readmePhrase(kind);
        const std::size_t at = list.find(phrase);
        EXPECT_NE(at, std::string::npos) << "README does not list \"" << phrase << "\": " << paragraph;
        if (at != std::string::npos) list.erase(at, phrase.size());
    }
    // The one reader excused at one size is named in the README too, and
    // docs/testing.md names its one excuse in the ink-spread variants.
    in.clear();
    in.seekg(0);
    const std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const ScanCase& c : CASES) {
        if (!c.zxingExcusedAt.empty()) {
            EXPECT_NE(readme.find("ZXing-C++ 1.4 rejects Codabar"), std::string::npos)
                << c.name << " is excused for ZXing at " << c.zxingExcusedAt << ", which README.md does not say";
        }
        if (!c.zxingExcusedInInkSpreadAt.empty()) {
            std::string testing = test::readFile(STAVEWISE_TESTING_DOC);
            for (char& ch : testing)
                if (ch == '\n') ch = ' ';
            EXPECT_NE(testing.find("ZXing-C++ 1.4 does not read DataBar-14 in the BWR"), std::string::npos)
                << c.name << " is excused for ZXing in the BWR variants at " << c.zxingExcusedInInkSpreadAt
                << ", which " << STAVEWISE_TESTING_DOC << " does not say";
        }
    }
    // What remains may only be the list's punctuation.
    EXPECT_EQ(list.find_first_not_of(", .;"), std::string::npos)
        << "README lists exemptions that no exempt case has: \"" << list << "\"";
}

}  // namespace
}  // namespace stavewise::fonttest
