// FontRender.h: sets a string of font code points the way Linux applications
// do (FreeType glyphs, the pen moved by each advance) into a grey image, and
// reads bar and space runs back out of it. Shared by the font tests and the
// font sheet tool.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

namespace stavewise::fonttest {

struct FontError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class FreeType {
public:
    FreeType();
    ~FreeType();
    FreeType(const FreeType&) = delete;
    FreeType& operator=(const FreeType&) = delete;
    FT_Library get() const { return library_; }

private:
    FT_Library library_ = nullptr;
};

class Face {
public:
    Face(const FreeType& freeType, const std::string& path);
    ~Face();
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    FT_Face get() const { return face_; }
    const std::string& path() const { return path_; }
    unsigned unitsPerEm() const { return face_->units_per_EM; }
    std::string familyName() const { return face_->family_name ? face_->family_name : ""; }

    void setPixelsPerEm(unsigned ppem);
    // As a program printing at `dpi` sets `points`. FreeType may round the
    // size to whole pixels per em, as the font's header asks.
    void setPointSize(double points, unsigned dpi);
    // Pixels per font unit at the size set.
    double pixelsPerUnit() const { return static_cast<double>(face_->size->metrics.x_scale) / 65536.0 / 64.0; }

    // Every code point the character map names, ascending.
    std::vector<unsigned> codePoints() const;
    bool hasGlyph(unsigned codePoint) const;
    // The glyph's advance width in font units; -1 without a glyph.
    long advanceUnits(unsigned codePoint) const;
    // The horizontal extent of the glyph's outline in font units (xMin, xMax);
    // {0, 0} without an outline.
    std::pair<long, long> outlineExtentUnits(unsigned codePoint) const;

private:
    FT_Face face_ = nullptr;
    std::string path_;
};

// 8-bit grey, 255 white, 0 black, rows top to bottom.
struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    GreyImage() = default;
    GreyImage(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 255) {}
    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
    std::uint8_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
    // Copies `other` with its top left corner at (x, y); ink adds up.
    void draw(const GreyImage& other, int x, int y);
};

// One stretch of text in one face; the face's size is set beforehand.
struct Segment {
    const Face* face;
    std::vector<unsigned> codePoints;
};

struct LayoutOptions {
    FT_Int32 loadFlags = FT_LOAD_DEFAULT;
    int leftMargin = 0;   // white pixels before the pen's start
    int rightMargin = 0;  // white pixels after the pen's end
    int verticalMargin = 0;
};

struct Layout {
    GreyImage image;
    int penStart = 0;      // column where the pen started
    int penEnd = 0;        // column where the pen stopped
    int baseline = 0;      // rows above the baseline: row `baseline` is the first below it
    int inkLeft = 0;       // ink extent, columns [inkLeft, inkRight)
    int inkRight = 0;
    int missingGlyphs = 0; // code points the face has no glyph for
};

// The image spans the pen's travel plus the margins, widened only where ink
// reaches past it.
Layout layOut(const std::vector<Segment>& segments, const LayoutOptions& options = {});

// Image row whose pixels lie `pixelsAboveBaseline` (a fraction allowed) above
// the baseline.
int rowAt(const Layout& layout, double pixelsAboveBaseline);

// Bar (dark) and space runs along a row, in pixels, from column `from` to
// `to` (exclusive). A pixel is dark when it is more than half covered.
struct Span {
    bool bar;
    int length;
    bool operator==(const Span& other) const { return bar == other.bar && length == other.length; }
};
std::vector<Span> runsAlongRow(const GreyImage& image, int row, int from, int to);
// Dark pixel count of a column between two rows (exclusive end).
int darkInColumn(const GreyImage& image, int column, int fromRow, int toRow);

// "s10 b2 s1": lengths divided by `pixelsPerModule`, for failure messages.
std::string describeRuns(const std::vector<Span>& runs, double pixelsPerModule);

// Code points of UTF-8 text; a malformed byte stands for itself.
std::vector<unsigned> decodeUtf8(std::string_view text);

}  // namespace stavewise::fonttest
