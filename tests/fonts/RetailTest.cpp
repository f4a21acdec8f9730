// The retail EAN/UPC fonts as GS1 lays the symbols out: each human-readable
// digit in OCR-B, centred in its own 7 X cell on the baseline and 8 X tall,
// under the bars of its symbol character, or, outside the guards, in the
// quiet zones (UPC-A's smaller, 6 X). Each digit cell of a rendered symbol is
// compared, pixel for pixel, with the glyph of OCR-B itself (Debian's
// fonts-ocr-b) drawn where docs/fonts.md puts it; the expected digit must
// match and every other digit must not. And at 1200 dpi the quiet zones hold
// nothing but those digits and EAN's '>', where docs/fonts.md says.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "FontFiles.h"
#include "render/FontRender.h"
#include "support/CliCase.h"
#include "support/Process.h"

namespace stavewise::fonttest {
namespace {

constexpr double DIGIT_HEIGHT = 8;  // modules
constexpr double DIGIT_CELL = 7;    // at DIGIT_HEIGHT; a smaller digit's cell is as much narrower
constexpr double UPCA_OUTSIDE_HEIGHT = 6;

// Where a glyph draws its human-readable digit: the cell's left edge from the
// glyph's origin and the digit's height, in modules.
struct DigitCell {
    double x, height;
};

// The glyphs of a font that draw a digit, and where. The L, R (and in the EAN
// font G) sets draw theirs under their bars. EAN's outside digits '!' to '*'
// have no advance and draw theirs over the next glyph's quiet zone, 1.75 X
// into it. UPC-A's first- and check-digit glyphs draw the smaller outside
// digits in the quiet zones, past the 3 X guards; its '!' to '*' draw nothing.
std::optional<DigitCell> digitCell(unsigned codePoint, bool eanFont) {
    if ((codePoint >= '0' && codePoint <= '9') || (codePoint >= 'a' && codePoint <= 'j') ||
        (eanFont && codePoint >= 'o' && codePoint <= 'x'))
        return DigitCell{0, DIGIT_HEIGHT};
    if (eanFont && codePoint >= '!' && codePoint <= '*') return DigitCell{1.75, DIGIT_HEIGHT};
    if (!eanFont && codePoint >= 'A' && codePoint <= 'J') return DigitCell{-8.75, UPCA_OUTSIDE_HEIGHT};
    if (!eanFont && codePoint >= 'r' && codePoint <= '{') return DigitCell{10.5, UPCA_OUTSIDE_HEIGHT};
    return std::nullopt;
}

// OCR-B's ten digits, scaled together so that they span the digit height, as
// GS1 asks for the human-readable line.
class OcrbReference {
public:
    OcrbReference(const FreeType& freeType, const std::string& path, double pixelsPerModule,
                  double digitHeight = DIGIT_HEIGHT)
        : face_(freeType, path), pixelsPerModule_(pixelsPerModule), digitHeight_(digitHeight) {
        long yMin = 0, yMax = 0;
        for (int d = 0; d <= 9; ++d) {
            load(d, FT_LOAD_NO_SCALE);
            FT_BBox box;
            FT_Outline_Get_CBox(&face_.get()->glyph->outline, &box);
            yMin = d == 0 ? box.yMin : std::min(yMin, static_cast<long>(box.yMin));
            yMax = d == 0 ? box.yMax : std::max(yMax, static_cast<long>(box.yMax));
        }
        yMin_ = static_cast<double>(yMin);
        scale_ = digitHeight * pixelsPerModule / static_cast<double>(yMax - yMin);  // pixels per unit
        const auto ppem = static_cast<FT_F26Dot6>(std::lround(scale_ * face_.unitsPerEm() * 64));
        if (FT_Set_Char_Size(face_.get(), 0, ppem, 72, 72) != 0) throw FontError("cannot size " + path);
        scale_ = static_cast<double>(ppem) / 64.0 / face_.unitsPerEm();
    }

    // Digit d drawn into a white image of the cell's size, `cell` modules
    // wide and the digit height tall, its advance centred in the cell and the
    // ten digits' lowest point on the cell's bottom edge.
    GreyImage cell(int d) const {
        const int width = static_cast<int>(std::lround(DIGIT_CELL * digitHeight_ / DIGIT_HEIGHT * pixelsPerModule_));
        const int height = static_cast<int>(std::lround(digitHeight_ * pixelsPerModule_));
        load(d, FT_LOAD_NO_HINTING);
        FT_GlyphSlot slot = face_.get()->glyph;
        const double advance = static_cast<double>(slot->linearHoriAdvance) / 65536.0;  // pixels
        const double dx = (width - advance) / 2, dy = -yMin_ * scale_;
        FT_Outline_Translate(&slot->outline, std::lround(dx * 64), std::lround(dy * 64));
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) throw FontError("cannot render an OCR-B digit");
        GreyImage glyph(static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows));
        for (int y = 0; y < glyph.height; ++y)
            for (int x = 0; x < glyph.width; ++x)
                glyph.at(x, y) = static_cast<std::uint8_t>(255 - slot->bitmap.buffer[y * slot->bitmap.pitch + x]);
        GreyImage out(width, height);
        out.draw(glyph, slot->bitmap_left, height - slot->bitmap_top);
        return out;
    }

private:
    void load(int d, FT_Int32 flags) const {
        const FT_UInt index = FT_Get_Char_Index(face_.get(), static_cast<FT_ULong>('0' + d));
        if (index == 0 || FT_Load_Glyph(face_.get(), index, flags) != 0) throw FontError("OCR-B has no digit");
    }

    Face face_;
    double pixelsPerModule_;
    double digitHeight_;
    double yMin_ = 0;
    double scale_ = 1;
};

// Share of the cell's pixels that are dark in one image and light in the other.
double mismatch(const GreyImage& a, const GreyImage& b) {
    int differ = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) differ += (a.at(x, y) < 128) != (b.at(x, y) < 128);
    return static_cast<double>(differ) / (a.width * a.height);
}

GreyImage crop(const GreyImage& image, int left, int top, int width, int height) {
    GreyImage out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int sx = left + x, sy = top + y;
            if (sx >= 0 && sx < image.width && sy >= 0 && sy < image.height) out.at(x, y) = image.at(sx, sy);
        }
    return out;
}

struct RetailCase {
    std::vector<std::string> args;  // the font string; with _HRT, the digits
    const char* font;
};

// A rendered cell that is OCR-B's digit differs from it only in a few edge
// pixels (the font's quadratic outlines and whole-unit points: under 0.5 % of
// an 8 X cell, up to 2.2 % of a 6 X one at 4 px/module, 21 x 24 pixels);
// another digit, or the right one a module off, differs in its strokes (more
// than 15 %).
constexpr double SAME_DIGIT = 0.03;
constexpr double OTHER_DIGIT = 0.10;

// OCR-B's ten digits at one size, as cells.
using References = std::map<double, std::vector<GreyImage>>;  // by digit height

// The font string and digits of a case, and each digit cell of its symbol
// set in `file` at `ppm` pixels per module, against the references.
void checkDigitCells(const FreeType& freeType, const RetailCase& c, const std::string& file, int ppm,
                     const References& references) {
    Face face(freeType, fontPath(file));
    face.setPixelsPerEm(16 * static_cast<unsigned>(ppm));
    std::string fontString = test::runStavewise(c.args).out;
    std::vector<std::string> hrtArgs = c.args;
    hrtArgs[0] += "_HRT";
    std::string digits = test::runStavewise(hrtArgs).out;
    ASSERT_FALSE(fontString.empty() || digits.empty());
    fontString.pop_back();
    digits.pop_back();

    const std::vector<unsigned> codePoints = decodeUtf8(fontString);
    const Layout layout = layOut({{&face, codePoints}}, {FT_LOAD_NO_HINTING, 0, 0, 0});
    const bool eanFont = std::string(c.font) == EAN_FONT;
    // Each glyph's advance is whole modules, and every cell edge a quarter
    // module: at a multiple of 4 pixels per module each cell starts on a whole pixel.
    int pen = layout.penStart;
    std::size_t next = 0;
    for (unsigned cp : codePoints) {
        if (const std::optional<DigitCell> at = digitCell(cp, eanFont)) {
            ASSERT_LT(next, digits.size()) << "more digit glyphs than digits";
            const int want = digits[next++] - '0';
            const std::vector<GreyImage>& refs = references.at(at->height);
            const GreyImage cell = crop(layout.image, pen + static_cast<int>(std::lround(at->x * ppm)),
                                        layout.baseline - refs[0].height, refs[0].width, refs[0].height);
            char where[64];
            std::snprintf(where, sizeof where, "digit %zu ('%c', glyph U+%04X)", next, '0' + want, cp);
            for (int d = 0; d <= 9; ++d) {
                const double m = mismatch(cell, refs[static_cast<std::size_t>(d)]);
                if (d == want)
                    EXPECT_LE(m, SAME_DIGIT) << where << " is not OCR-B's " << want << " centred in its "
                                             << at->height << " X cell on the baseline, " << at->x
                                             << " X from the glyph's origin";
                else
                    EXPECT_GE(m, OTHER_DIGIT) << where << " looks like OCR-B's " << d;
            }
        }
        pen += static_cast<int>(face.advanceUnits(cp) * ppm * 16 / face.unitsPerEm());
    }
    EXPECT_EQ(next, digits.size()) << "the symbol shows " << next << " of the " << digits.size() << " digits";
}

TEST(RetailLayout, EveryDigitIsOcrbAtItsGs1Position) {
    const std::string ocrbPath = STAVEWISE_OCRB_FONT;
    if (!std::ifstream(ocrbPath)) GTEST_SKIP() << "OCR-B not installed (apt-get install fonts-ocr-b): " << ocrbPath;
    const std::vector<RetailCase> cases = {
        {{"EAN13", "400638133393", "1"}, EAN_FONT},  // first digit outside, L and G sets, R set
        {{"EAN13", "590123412345", "1"}, EAN_FONT},
        {{"EAN8", "9638507", "0"}, EAN_FONT},
        {{"UPCA", "03600029145", "1"}, UPCA_FONT},  // first and check digits outside
        {{"UPCA", "78901234567", "0"}, UPCA_FONT},  // every digit under the bars
        {{"UPCE", "654321", "1"}, EAN_FONT},
    };
    FreeType freeType;
    for (int ppm : {4, 8}) {
        References references;
        for (double height : {DIGIT_HEIGHT, UPCA_OUTSIDE_HEIGHT}) {
            const OcrbReference ocrb(freeType, ocrbPath, ppm, height);
            for (int d = 0; d <= 9; ++d) references[height].push_back(ocrb.cell(d));
        }
        for (const RetailCase& c : cases) {
            for (int reduction : {0, BAR_WIDTH_REDUCTIONS[0], BAR_WIDTH_REDUCTIONS[1]}) {
                const std::string file = reduction ? inkSpreadFile(c.font, reduction) : c.font;
                SCOPED_TRACE(test::describe(c.args) + " in " + file + " at " + std::to_string(ppm) + " px/module");
                checkDigitCells(freeType, c, file, ppm, references);
            }
        }
    }
}

// What GS1 places in a quiet zone, as docs/fonts.md gives it: a box from
// `from` to `to` modules (from the guard on that side, outwards positive)
// and from the baseline up to `height`, which the ink must fill: an outside
// digit's cell (its ink then spans the digit's height and lies inside the
// cell) or the '>' (its tip on `to`, the zone's outer edge).
struct Mark {
    const char* what;
    double from, to, height;
    bool indicator = false;
};

struct QuietZoneCase {
    std::vector<std::string> args;
    const char* font;
    double left, right;                    // the quiet zones, modules
    std::vector<Mark> leftMarks, rightMarks;
    double inkPastRight = 0;  // ink beyond the right quiet zone, modules (UPC-E's check digit)
};

// The columns [from, to) of a layout's dark pixels: their bounding box in
// pixels (left, right, top row, bottom row), or nothing.
struct Box {
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    bool empty() const { return left > right; }
};
Box inkBetween(const GreyImage& image, int from, int to) {
    Box box;
    for (int y = 0; y < image.height; ++y)
        for (int x = std::max(from, 0); x < std::min(to, image.width); ++x)
            if (image.at(x, y) < 128)
                box = {std::min(box.left, x), std::max(box.right, x), std::min(box.top, y), std::max(box.bottom, y)};
    return box;
}

TEST(RetailLayout, QuietZonesHoldOnlyWhatGs1PlacesThere) {
    // Module positions of docs/fonts.md, outwards from the guard of each side.
    const Mark eanLeading{"EAN-13 leading digit", 11 - 8.75, 11 - 1.75, DIGIT_HEIGHT};
    const Mark upceSystem{"UPC-E number system digit", 9 - 8.75, 9 - 1.75, DIGIT_HEIGHT};
    const Mark indicator{"'>'", 1.9, 7, 7.2, true};
    const Mark upcaFirst{"UPC-A number system digit", 0.5, 5.75, UPCA_OUTSIDE_HEIGHT};
    const Mark upcaCheck{"UPC-A check digit", 0.5, 5.75, UPCA_OUTSIDE_HEIGHT};
    const std::vector<QuietZoneCase> cases = {
        {{"EAN13", "590123412345", "1"}, EAN_FONT, 11, 7, {eanLeading}, {indicator}},
        {{"EAN13", "400638133393", "0"}, EAN_FONT, 11, 7, {}, {indicator}},
        {{"EAN8", "9638507", "0"}, EAN_FONT, 11, 7, {}, {indicator}},
        {{"UPCA", "03600029145", "1"}, UPCA_FONT, 9, 9, {upcaFirst}, {upcaCheck}},
        {{"UPCA", "78901234567", "0"}, UPCA_FONT, 9, 9, {}, {}},
        // The check digit is the outside-digit glyph after the end guard: it
        // stands 1.75 X past the 7 X zone, as before a start guard it stands
        // 1.75 X into the zone.
        {{"UPCE", "654321", "1"}, EAN_FONT, 9, 7, {upceSystem}, {}, 1.75 + 7},
    };
    FreeType freeType;
    for (const QuietZoneCase& c : cases) {
        for (int reduction : {0, BAR_WIDTH_REDUCTIONS[0], BAR_WIDTH_REDUCTIONS[1]}) {
            const std::string file = reduction ? inkSpreadFile(c.font, reduction) : c.font;
            SCOPED_TRACE(test::describe(c.args) + " in " + file + " at 15 pt, 1200 dpi");
            Face face(freeType, fontPath(file));
            face.setPointSize(15, 1200);
            const double x = face.pixelsPerUnit() * face.unitsPerEm() / 16;  // pixels per module
            std::string fontString = test::runStavewise(c.args).out;
            ASSERT_FALSE(fontString.empty());
            fontString.pop_back();
            const Layout layout = layOut({{&face, decodeUtf8(fontString)}}, {FT_LOAD_NO_HINTING, 0, 0, 0});
            const GreyImage& image = layout.image;
            // The guards' outer edges, on a row through the bars only.
            const std::vector<Span> runs = runsAlongRow(image, rowAt(layout, 40 * x), 0, image.width);
            ASSERT_GE(runs.size(), 3u);
            // An ink-spread variant's outer guard bars are narrower by half
            // its cut on the outer side: the module grid lies that far out.
            const int spread = static_cast<int>(std::lround(reduction / 200.0 * x));
            const int guardLeft = (runs.front().bar ? 0 : runs.front().length) - spread;
            const int guardRight = image.width - (runs.back().bar ? 0 : runs.back().length) + spread;
            const double tolerance = 1.5;  // pixels: 0.1 X
            // The symbol's footprint: its quiet zones are the pen's travel
            // beyond the guards (each glyph's advance rounded on the way).
            EXPECT_NEAR(guardLeft - layout.penStart, c.left * x, 0.25 * x) << "left quiet zone";
            EXPECT_NEAR(layout.penEnd - guardRight, c.right * x, 0.25 * x) << "right quiet zone";
            EXPECT_GE(layout.inkLeft, layout.penStart) << "ink left of the left quiet zone";
            EXPECT_LE(layout.inkRight, layout.penEnd + static_cast<int>(std::lround(c.inkPastRight * x)))
                << "ink right of the right quiet zone";
            for (bool left : {true, false}) {
                const double zone = left ? c.left : c.right;
                const std::vector<Mark>& marks = left ? c.leftMarks : c.rightMarks;
                // Modules outwards from the guard to pixel columns and back.
                const auto column = [&](double modules) {
                    return static_cast<int>(std::lround(left ? guardLeft - modules * x : guardRight + modules * x));
                };
                const Box ink = left ? inkBetween(image, column(zone), guardLeft) : inkBetween(image, guardRight, column(zone));
                const std::string side = left ? "left" : "right";
                if (marks.empty()) {
                    EXPECT_TRUE(ink.empty()) << "ink in the " << side << " quiet zone";
                    continue;
                }
                ASSERT_FALSE(ink.empty()) << "no " << marks[0].what << " in the " << side << " quiet zone";
                const Mark& m = marks[0];
                const double near = (left ? guardLeft - 1 - ink.right : ink.left - guardRight) / x;
                const double far = (left ? guardLeft - ink.left : ink.right + 1 - guardRight) / x;
                const double bottom = (layout.baseline - 1 - ink.bottom) / x;
                const double top = (layout.baseline - ink.top) / x;
                std::printf("%s in %s: %s %.2f to %.2f X from the guard, %.2f to %.2f X above the baseline\n",
                            test::describe(c.args).c_str(), file.c_str(), m.what, near, far, bottom, top);
                EXPECT_GE(near * x, m.from * x - tolerance) << m.what << " reaches towards the guard";
                EXPECT_LE(far * x, m.to * x + tolerance) << m.what << " reaches out of its place";
                EXPECT_GE(bottom * x, -tolerance) << m.what << " below the baseline";
                if (m.indicator) {
                    EXPECT_NEAR(far, m.to, tolerance / x) << "'>' has its tip on the quiet zone's outer edge";
                    EXPECT_NEAR(top, m.height, 0.1) << "'>' height";
                } else {
                    // Each OCR-B digit fills at least 97 % of the digits' common height.
                    EXPECT_LE(top * x, m.height * x + tolerance) << m.what << " taller than " << m.height << " X";
                    EXPECT_GE(top - bottom, 0.97 * m.height - tolerance / x) << m.what << " smaller than " << m.height << " X";
                }
            }
        }
    }
}

}  // namespace
}  // namespace stavewise::fonttest
