/*
 * Renders text with FreeType into one grey image and reads bar and space widths back from it.
 * Glyphs come from a Face, which layOut draws along a single pen line, and its Layout records
 * where the pen and the ink start and end in image columns. The row and column helpers then
 * threshold that image at 128 to measure it. A Face needs a size set before layOut loads scaled
 * glyphs, while the queries in font units work without one.
 */
#include "render/FontRender.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

namespace stavewise::fonttest {

FreeType::FreeType() {
    if (FT_Init_FreeType(&library_) != 0) throw FontError("FreeType does not start");
}

// Every Face must be gone by now: FT_Done_FreeType also discards the faces still open, so a later
// FT_Done_Face would release one twice.
FreeType::~FreeType() { FT_Done_FreeType(library_); }

Face::Face(const FreeType& freeType, const std::string& path) : path_(path) {
    if (FT_New_Face(freeType.get(), path.c_str(), 0, &face_) != 0) throw FontError("cannot open font " + path);
}

Face::~Face() { FT_Done_Face(face_); }

void Face::setPixelsPerEm(unsigned ppem) {
    if (FT_Set_Pixel_Sizes(face_, 0, ppem) != 0) throw FontError("cannot size " + path_);
}

void Face::setPointSize(double points, unsigned dpi) {
    // FreeType takes sizes in 64ths of a point, so 10.5 points become 672.
    const auto size = static_cast<FT_F26Dot6>(std::lround(points * 64.0));
    if (FT_Set_Char_Size(face_, 0, size, dpi, dpi) != 0) throw FontError("cannot size " + path_);
}

std::vector<unsigned> Face::codePoints() const {
    std::vector<unsigned> result;
    FT_UInt index = 0;
    // The end is told by a glyph index of 0, not by the character code, so an empty character map
    // gives an empty list.
    for (FT_ULong c = FT_Get_First_Char(face_, &index); index != 0; c = FT_Get_Next_Char(face_, c, &index))
        result.push_back(static_cast<unsigned>(c));
    std::sort(result.begin(), result.end());
    return result;
}

bool Face::hasGlyph(unsigned codePoint) const { return FT_Get_Char_Index(face_, codePoint) != 0; }

// Returns -1 for an unmapped or unreadable glyph, which keeps it distinct from a real advance of
// 0.
long Face::advanceUnits(unsigned codePoint) const {
    const FT_UInt index = FT_Get_Char_Index(face_, codePoint);
    if (index == 0) return -1;
    FT_Fixed advance = 0;
    if (FT_Get_Advance(face_, index, FT_LOAD_NO_SCALE, &advance) != 0) return -1;
    return static_cast<long>(advance);
}

std::pair<long, long> Face::outlineExtentUnits(unsigned codePoint) const {
    const FT_UInt index = FT_Get_Char_Index(face_, codePoint);
    // The slot's outline may be read only after the load succeeds, so the order of these tests
    // matters. A blank glyph such as a space has no points and also yields {0, 0}.
    if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE) != 0 || face_->glyph->outline.n_points == 0)
        return {0, 0};
    FT_BBox box;
    // The control box also covers off-curve points; it equals the ink's extent for straight-edged
    // outlines but can be wider for curved ones.
    FT_Outline_Get_CBox(&face_->glyph->outline, &box);
    return {static_cast<long>(box.xMin), static_cast<long>(box.xMax)};
}

void GreyImage::draw(const GreyImage& other, int x, int y) {
    for (int row = 0; row < other.height; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= height) continue;
        for (int col = 0; col < other.width; ++col) {
            const int tx = x + col;
            if (tx < 0 || tx >= width) continue;
            // Ink adds up rather than overwriting, so two glyphs that each cover part of a pixel
            // darken it together: greys 127 and 128 hold 128 and 127 of ink, which makes 255, full
            // black.
            const int ink = (255 - at(tx, ty)) + (255 - other.at(col, row));
            at(tx, ty) = static_cast<std::uint8_t>(255 - std::min(ink, 255));
        }
    }
}

namespace {

// A rendered glyph placed relative to the pen's start and the baseline.
struct Placed {
    GreyImage ink;
    int left;  // column of the bitmap's left edge
    int top;   // pixels of the bitmap above the baseline
};

GreyImage fromBitmap(const FT_Bitmap& bitmap) {
    GreyImage image(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    for (int y = 0; y < image.height; ++y) {
        // Rows are stepped by pitch, not width, since they may be padded.
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < image.width; ++x) {
            unsigned coverage = 0;
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
                coverage = (row[x / 8] & (0x80 >> (x % 8))) ? 255 : 0;
            else
                coverage = row[x];
            image.at(x, y) = static_cast<std::uint8_t>(255 - coverage);
        }
    }
    return image;
}

}  // namespace

Layout layOut(const std::vector<Segment>& segments, const LayoutOptions& options) {
    std::vector<Placed> placed;
    Layout layout;
    FT_Pos pen = 0;  // 26.6
    for (const Segment& segment : segments) {
        FT_Face face = segment.face->get();
        for (unsigned codePoint : segment.codePoints) {
            const FT_UInt index = FT_Get_Char_Index(face, codePoint);
            // A missing character is counted but still drawn, as the font's glyph 0, so callers
            // must check missingGlyphs.
            if (index == 0) ++layout.missingGlyphs;
            if (FT_Load_Glyph(face, index, options.loadFlags) != 0 ||
                FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
                throw FontError("cannot render code point " + std::to_string(codePoint) + " of " + segment.face->path());
            const FT_GlyphSlot slot = face->glyph;
            // Only the drawing position drops to a whole pixel; the pen keeps its fraction, so
            // errors don't build up. Advances of 10.5 pixels (672) place glyphs at 0, 10 and 21.
            const int x = static_cast<int>(pen >> 6) + slot->bitmap_left;
            // The pixels are copied because the next load reuses the face's glyph slot.
            placed.push_back({fromBitmap(slot->bitmap), x, slot->bitmap_top});
            pen += slot->advance.x;
        }
    }
    const int penEnd = static_cast<int>((pen + 63) >> 6);
    // Starting top and bottom at 0 keeps the baseline within the image's height, even if all ink
    // lies on one side of it.
    int inkLeft = INT_MAX, inkRight = INT_MIN, top = 0, bottom = 0;
    for (const Placed& p : placed) {
        if (p.ink.width == 0 || p.ink.height == 0) continue;
        inkLeft = std::min(inkLeft, p.left);
        inkRight = std::max(inkRight, p.left + p.ink.width);
        top = std::max(top, p.top);
        bottom = std::min(bottom, p.top - p.ink.height);
    }
    if (inkLeft == INT_MAX) inkLeft = inkRight = 0;
    // Ink may overhang the pen's start. With ink from -2 and a margin of 10, left is -12 and shift
    // 12, so the ink begins at column 10 and the pen at 12.
    const int left = std::min(0, inkLeft) - options.leftMargin;
    const int right = std::max(penEnd, inkRight) + options.rightMargin;
    const int shift = -left;
    layout.baseline = top + options.verticalMargin;
    layout.image = GreyImage(right - left, top - bottom + 2 * options.verticalMargin);
    for (const Placed& p : placed) layout.image.draw(p.ink, p.left + shift, layout.baseline - p.top);
    layout.penStart = shift;
    layout.penEnd = penEnd + shift;
    layout.inkLeft = inkLeft + shift;
    layout.inkRight = inkRight + shift;
    return layout;
}

int rowAt(const Layout& layout, double pixelsAboveBaseline) {
    // The baseline is the edge above row layout.baseline: with a baseline of 40, a height of 0.5
    // gives row 39 and -0.5 gives row 40.
    return layout.baseline - 1 - static_cast<int>(std::floor(pixelsAboveBaseline));
}

std::vector<Span> runsAlongRow(const GreyImage& image, int row, int from, int to) {
    std::vector<Span> runs;
    for (int x = from; x < to; ++x) {
        // Columns and rows outside the image count as light, so the run lengths still add up to to
        // - from.
        const bool dark = row >= 0 && row < image.height && x >= 0 && x < image.width && image.at(x, row) < 128;
        if (!runs.empty() && runs.back().bar == dark)
            ++runs.back().length;
        else
            runs.push_back({dark, 1});
    }
    return runs;
}

// Rows are clamped to the image but the column is not, so it must lie inside.
int darkInColumn(const GreyImage& image, int column, int fromRow, int toRow) {
    int count = 0;
    for (int y = std::max(fromRow, 0); y < std::min(toRow, image.height); ++y)
        if (image.at(column, y) < 128) ++count;
    return count;
}

std::string describeRuns(const std::vector<Span>& runs, double pixelsPerModule) {
    std::string text;
    char number[32];
    for (const Span& run : runs) {
        if (!text.empty()) text += ' ';
        // Widths are given in modules: 6 dark pixels at 4 per module read "b1.5".
        std::snprintf(number, sizeof number, "%.3g", run.length / pixelsPerModule);
        text += run.bar ? 'b' : 's';
        text += number;
    }
    return text.empty() ? "(nothing)" : text;
}

std::vector<unsigned> decodeUtf8(std::string_view text) {
    std::vector<unsigned> codePoints;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        unsigned value = extra == 3 ? (lead & 0x07u) : extra == 2 ? (lead & 0x0Fu) : extra == 1 ? (lead & 0x1Fu) : lead;
        // The whole sequence must fit in the text before its continuation bytes are read. E2 82 AC
        // then builds 2, 130 and finally 8364.
        bool ok = i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) ok = false;
            value = (value << 6) | (next & 0x3Fu);
        }
        if (!ok) {
            // A malformed sequence yields its lead byte as a code point and advances by one byte
            // only, so the bytes after it are decoded afresh.
            codePoints.push_back(lead);
            ++i;
            continue;
        }
        codePoints.push_back(value);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return codePoints;
}

}  // namespace stavewise::fonttest
