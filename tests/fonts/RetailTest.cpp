// The retail EAN/UPC fonts as GS1 lays the symbols out: each human-readable
// digit in OCR-B, centred in its own 7 X cell on the baseline and 8 X tall,
// under the bars of its symbol character (or, for the outside digits, beside
// the guards). Each digit cell of a rendered symbol is compared, pixel for
// pixel, with the glyph of OCR-B itself (Debian's fonts-ocr-b) drawn where GS1
// puts it; the expected digit must match and every other digit must not.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "FontFiles.h"
#include "render/FontRender.h"
#include "support/CliCase.h"
#include "support/Process.h"

namespace stavewise::fonttest {
namespace {

constexpr double DIGIT_HEIGHT = 8;  // modules
constexpr double DIGIT_CELL = 7;

// Which code points of a font draw a human-readable digit: the outside digits
// '!' to '*', and the L, R (and in the EAN font G) sets. UPC-A's first- and
// check-digit sets inside the guards leave theirs to the outside digits.
bool drawsDigit(unsigned codePoint, bool gSet) {
    return (codePoint >= '!' && codePoint <= '*') || (codePoint >= '0' && codePoint <= '9') ||
           (codePoint >= 'a' && codePoint <= 'j') || (gSet && codePoint >= 'o' && codePoint <= 'x');
}

// OCR-B's ten digits, scaled together so that they span the digit height, as
// GS1 asks for the human-readable line.
class OcrbReference {
public:
    OcrbReference(const FreeType& freeType, const std::string& path, double pixelsPerModule)
        : face_(freeType, path), pixelsPerModule_(pixelsPerModule) {
        long yMin = 0, yMax = 0;
        for (int d = 0; d <= 9; ++d) {
            load(d, FT_LOAD_NO_SCALE);
            FT_BBox box;
            FT_Outline_Get_CBox(&face_.get()->glyph->outline, &box);
            yMin = d == 0 ? box.yMin : std::min(yMin, static_cast<long>(box.yMin));
            yMax = d == 0 ? box.yMax : std::max(yMax, static_cast<long>(box.yMax));
        }
        yMin_ = static_cast<double>(yMin);
        scale_ = DIGIT_HEIGHT * pixelsPerModule / static_cast<double>(yMax - yMin);  // pixels per unit
        const auto ppem = static_cast<FT_F26Dot6>(std::lround(scale_ * face_.unitsPerEm() * 64));
        if (FT_Set_Char_Size(face_.get(), 0, ppem, 72, 72) != 0) throw FontError("cannot size " + path);
        scale_ = static_cast<double>(ppem) / 64.0 / face_.unitsPerEm();
    }

    // Digit d drawn into a white image of the cell's size, `cell` modules
    // wide and the digit height tall, its advance centred in the cell and the
    // ten digits' lowest point on the cell's bottom edge.
    GreyImage cell(int d) const {
        const int width = static_cast<int>(std::lround(DIGIT_CELL * pixelsPerModule_));
        const int height = static_cast<int>(std::lround(DIGIT_HEIGHT * pixelsPerModule_));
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
// the cell); another digit, or the right one a module off, differs in its
// strokes (more than 15 %).
constexpr double SAME_DIGIT = 0.02;
constexpr double OTHER_DIGIT = 0.10;

// The font string and digits of a case, and each digit cell of its symbol
// set in `file` at `ppm` pixels per module, against the references.
void checkDigitCells(const FreeType& freeType, const RetailCase& c, const std::string& file, int ppm,
                     const std::vector<GreyImage>& references) {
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
    const bool gSet = std::string(c.font) == EAN_FONT;
    // Each glyph's advance is whole modules, so its cell starts on a whole pixel.
    int pen = layout.penStart;
    std::size_t next = 0;
    for (unsigned cp : codePoints) {
        if (drawsDigit(cp, gSet)) {
            ASSERT_LT(next, digits.size()) << "more digit glyphs than digits";
            const int want = digits[next++] - '0';
            const GreyImage cell = crop(layout.image, pen, layout.baseline - 8 * ppm, 7 * ppm, 8 * ppm);
            char where[64];
            std::snprintf(where, sizeof where, "digit %zu ('%c', glyph U+%04X)", next, '0' + want, cp);
            for (int d = 0; d <= 9; ++d) {
                const double m = mismatch(cell, references[static_cast<std::size_t>(d)]);
                if (d == want)
                    EXPECT_LE(m, SAME_DIGIT) << where << " is not OCR-B's " << want
                                             << " centred in its 7 X cell on the baseline";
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
    // The label carries the reason into CTest's summary (tests/support/skip.sh).
    if (!std::ifstream(ocrbPath))
        GTEST_SKIP() << "<CTestLabel>skipped fonts.geometry.RetailLayout.EveryDigitIsOcrbAtItsGs1Position: OCR-B not "
                        "installed (apt-get install fonts-ocr-b): "
                     << ocrbPath << "</CTestLabel>";
    const std::vector<RetailCase> cases = {
        {{"EAN13", "400638133393", "1"}, EAN_FONT},  // first digit outside, L and G sets, R set
        {{"EAN13", "590123412345", "1"}, EAN_FONT},
        {{"EAN8", "9638507", "0"}, EAN_FONT},
        {{"UPCA", "03600029145", "1"}, UPCA_FONT},  // first and check digits outside
        {{"UPCA", "78901234567", "0"}, UPCA_FONT},  // every digit under the bars
        {{"UPCE", "654321", "1"}, EAN_FONT},
    };
    FreeType freeType;
    for (int ppm : {4, 6}) {
        const OcrbReference ocrb(freeType, ocrbPath, ppm);
        std::vector<GreyImage> references;
        for (int d = 0; d <= 9; ++d) references.push_back(ocrb.cell(d));
        for (const RetailCase& c : cases) {
            for (int reduction : {0, BAR_WIDTH_REDUCTIONS[0], BAR_WIDTH_REDUCTIONS[1]}) {
                const std::string file = reduction ? inkSpreadFile(c.font, reduction) : c.font;
                SCOPED_TRACE(test::describe(c.args) + " in " + file + " at " + std::to_string(ppm) + " px/module");
                checkDigitCells(freeType, c, file, ppm, references);
            }
        }
    }
}

}  // namespace
}  // namespace stavewise::fonttest
