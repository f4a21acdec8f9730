// Font sheet: one symbol of every keyword as `stavewise KEYWORD_ALL` prints it,
// set in that keyword's font (from the keyword table) with its human-readable
// text under it, in one PNG. EAN/UPC are set as in a shop, in the retail fonts
// that draw their own digits, so without the text line; an EAN-13 with a
// five-digit add-on set after it, and one in the Bars font with the text line,
// show the rest. The quiet zone each symbol needs is tinted light grey, as
// the sheet's legend says: the fonts' own side bearings, plus the space the
// README asks users to leave for Code 39 and Codabar.
//
// stavewise_font_sheet FONT_DIR TEXT_FONT OUTPUT.png
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "FontFiles.h"
#include "render/FontRender.h"
#include "stavewise/stavewise.h"

namespace stavewise::fonttest {
namespace {

struct Sample {
    std::vector<std::string> args;  // keyword without suffix, data, options
    int leaveModules = 0;           // space to leave on each side, where the font carries none
    // The retail EAN/UPC fonts draw the digits: no text line under them.
    bool textLine = true;
    const char* font = nullptr;          // another font than the keyword's (a Bars family)
    std::vector<std::string> addOn = {};  // EXT2/EXT5 set straight after the symbol
};

const std::vector<Sample> SAMPLES = {
    {{"Code128A", "STAVEWISE"}},
    {{"Code128B", "Stavewise"}},
    {{"Code128C", "20261221"}},
    {{"Code128Auto", "Box 12345678"}},
    {{"UCCEAN", "(01)09501101530003", "1"}},
    {{"GS1Databar14", "0950110153000"}},
    {{"Code39", "CODE39", "1"}, 10},
    {{"Code39ASCII", "Abc", "0"}, 10},
    {{"Code93", "Code93", "1"}},
    {{"EAN13", "400638133393", "1"}, 0, false},
    {{"UPCA", "03600029145", "1"}, 0, false},
    {{"EAN8", "9638507", "0"}, 0, false},
    {{"UPCE", "654321", "1"}, 0, false},
    {{"EAN13", "978020137962", "1"}, 0, false, nullptr, {"EXT5", "52495"}},
    {{"EAN13", "400638133393", "0"}, 0, true, EAN_BARS_FONT},
    {{"EXT2", "34"}},
    {{"EXT5", "52495"}},
    {{"I2of5", "1234567", "1"}},
    {{"ITF14", "1540014128876", "1", "1"}},
    {{"Industrial2of5", "1234567", "1"}},
    {{"Codabar", "A40156B"}, 10},
    {{"ModifiedPlessy", "1234567", "1"}},
    {{"POSTNET", "12345"}},
};

// An add-on stands after its main symbol's quiet zone; leave 5 X after it.
constexpr int ADDON_TRAIL = 5;

constexpr int WIDTH = 1600;
constexpr int COLUMNS = 3;
constexpr int MARGIN = 28;
constexpr int PIXELS_PER_MODULE = 3;  // 48 ppem: whole pixels per module
constexpr int LABEL_PX = 15;
constexpr int TEXT_PX = 17;
constexpr int TITLE_PX = 22;
constexpr int GAP = 8;
constexpr std::uint8_t TINT = 236;
constexpr std::uint8_t LABEL_GREY = 110;

struct Cell {
    Layout symbol;
    Layout text;
    Layout label;
    int firstBar, lastBar;  // the quiet zones lie before and after these columns of `symbol`
};

Layout setText(const Face& face, const std::string& text) { return layOut({{&face, decodeUtf8(text)}}); }

// The first and last bar column (exclusive end) along a row through the bars,
// 3/5 of the way up the ink: above the retail digits, below the add-on's.
std::pair<int, int> barExtent(const Layout& symbol) {
    const int row = rowAt(symbol, symbol.baseline * 0.6);
    int first = symbol.image.width, last = 0;
    for (int x = 0; x < symbol.image.width; ++x)
        if (symbol.image.at(x, row) < 128) {
            first = std::min(first, x);
            last = x + 1;
        }
    return {first, last};
}

struct Printed {
    std::string fontString, text;
};

// What `stavewise ARGS` prints, through the C interface: the font string,
// and with _ALL the text.
std::optional<Printed> print(const std::vector<std::string>& args, bool withText) {
    std::vector<int> options;
    for (std::size_t i = 2; i < args.size(); ++i) options.push_back(stavewise_parse_option(args[i].data(), args[i].size()));
    std::string font(4096, '\0'), text(4096, '\0');
    std::size_t fontLength = 0, textLength = 0;
    if (stavewise_encode_parts(args.at(0).c_str(), args.at(1).data(), args.at(1).size(), options.data(),
                               options.size(), 0, font.data(), font.size(), &fontLength, text.data(), text.size(),
                               &textLength) != STAVEWISE_OK)
        return std::nullopt;
    return Printed{font.substr(0, fontLength), withText ? text.substr(0, textLength) : std::string()};
}

// Black ink on `into`, lightened to `grey` for labels.
void paint(GreyImage& into, const GreyImage& ink, int x, int y, std::uint8_t grey = 0) {
    GreyImage tinted = ink;
    for (std::uint8_t& p : tinted.pixels) p = static_cast<std::uint8_t>(255 - (255 - p) * (255 - grey) / 255);
    into.draw(tinted, x, y);
}

void fill(GreyImage& image, int x0, int y0, int x1, int y1, std::uint8_t grey) {
    for (int y = std::max(y0, 0); y < std::min(y1, image.height); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, image.width); ++x) image.at(x, y) = grey;
}

void writePng(const GreyImage& image, const std::string& path) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) throw FontError("cannot write " + path);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) throw FontError("libpng does not start");
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw FontError("libpng failed on " + path);
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, &image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width)]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

int run(const std::string& fontDir, const std::string& textFont,
        const std::string& output) {
    FreeType freeType;
    Face text(freeType, textFont);
    Face label(freeType, textFont);
    Face title(freeType, textFont);
    text.setPixelsPerEm(TEXT_PX);
    label.setPixelsPerEm(LABEL_PX);
    title.setPixelsPerEm(TITLE_PX);

    std::vector<Cell> cells;
    for (const Sample& sample : SAMPLES) {
        const std::optional<Printed> main = print(sample.args, sample.textLine);
        const std::optional<Printed> addOn =
            sample.addOn.empty() ? Printed{} : print(sample.addOn, /*withText=*/false);
        if (!main || !addOn) {
            std::cerr << "font sheet: stavewise " << sample.args[0] << " failed\n";
            return 1;
        }
        const std::string file = sample.font ? sample.font : fontFileOf(sample.args[0]);
        Face face(freeType, fontDir + "/" + file);
        face.setPixelsPerEm(modulesPerEm(file) * PIXELS_PER_MODULE);
        std::vector<Segment> segments = {{&face, decodeUtf8(main->fontString)}};
        std::unique_ptr<Face> addOnFace;
        std::string name = sample.args[0];
        if (!sample.addOn.empty()) {
            const std::string addOnFile = fontFileOf(sample.addOn[0]);
            addOnFace = std::make_unique<Face>(freeType, fontDir + "/" + addOnFile);
            addOnFace->setPixelsPerEm(modulesPerEm(addOnFile) * PIXELS_PER_MODULE);
            segments.push_back({addOnFace.get(), decodeUtf8(addOn->fontString)});
            name += " + " + sample.addOn[0];
        }
        if (sample.font) name += " in " + face.familyName();
        if (!sample.textLine) name += " (digits from the font)";
        LayoutOptions options;
        options.leftMargin = sample.leaveModules * PIXELS_PER_MODULE;
        options.rightMargin = (addOnFace ? ADDON_TRAIL : sample.leaveModules) * PIXELS_PER_MODULE;
        Cell cell{layOut(segments, options), setText(text, main->text), setText(label, name), 0, 0};
        if (cell.symbol.missingGlyphs != 0) {
            std::cerr << "font sheet: " << file << " lacks glyphs of " << sample.args[0] << "\n";
            return 1;
        }
        std::tie(cell.firstBar, cell.lastBar) = barExtent(cell.symbol);
        cells.push_back(std::move(cell));
    }

    const int cellWidth = (WIDTH - 2 * MARGIN) / COLUMNS;
    const Layout heading = setText(title,
                                   "stavewise fonts: one symbol of every keyword, as stavewise KEYWORD_ALL prints it "
                                   "(KEYWORD alone where the font draws the digits)");
    const Layout legend = setText(label, "Light grey: the quiet zone each symbol needs, carried by the fonts as side "
                                         "bearings (for Code 39 and Codabar, the 10 X to leave on each side).");
    // Rows: the symbols of a row share a baseline, their texts a line.
    struct Row {
        int ascent = 0, textAscent = 0, text = 0, label = 0;
    };
    std::vector<Row> rows((cells.size() + COLUMNS - 1) / COLUMNS);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Row& row = rows[i / COLUMNS];
        row.ascent = std::max(row.ascent, cells[i].symbol.baseline);
        row.textAscent = std::max(row.textAscent, cells[i].text.baseline);
        row.text = std::max(row.text, cells[i].text.image.height);
        row.label = std::max(row.label, cells[i].label.image.height);
    }
    int height = MARGIN + heading.image.height + GAP + legend.image.height + 2 * GAP;
    for (const Row& row : rows) height += row.label + GAP + row.ascent + GAP + row.textAscent + row.text + 3 * GAP;
    height += MARGIN - 2 * GAP;

    GreyImage page(WIDTH, height);
    paint(page, heading.image, MARGIN, MARGIN);
    paint(page, legend.image, MARGIN, MARGIN + heading.image.height + GAP, LABEL_GREY);
    int top = MARGIN + heading.image.height + GAP + legend.image.height + 2 * GAP;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        const int baseline = top + row.label + GAP + row.ascent;
        for (std::size_t c = 0; c < COLUMNS && r * COLUMNS + c < cells.size(); ++c) {
            const Cell& cell = cells[r * COLUMNS + c];
            const int left = MARGIN + static_cast<int>(c) * cellWidth;
            const int symbolLeft = left + (cellWidth - cell.symbol.image.width) / 2;
            paint(page, cell.label.image, left + (cellWidth - cell.label.image.width) / 2, top, LABEL_GREY);
            const int symbolTop = baseline - cell.symbol.baseline;
            fill(page, symbolLeft, symbolTop, symbolLeft + cell.firstBar, baseline, TINT);
            fill(page, symbolLeft + cell.lastBar, symbolTop, symbolLeft + cell.symbol.image.width, baseline, TINT);
            paint(page, cell.symbol.image, symbolLeft, baseline - cell.symbol.baseline);
            paint(page, cell.text.image, left + (cellWidth - cell.text.image.width) / 2,
                  baseline + GAP + row.textAscent - cell.text.baseline);
        }
        top = baseline + GAP + row.textAscent + row.text + 3 * GAP;
    }
    writePng(page, output);
    return 0;
}

}  // namespace
}  // namespace stavewise::fonttest

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: stavewise_font_sheet FONT_DIR TEXT_FONT OUTPUT.png\n";
        return 2;
    }
    try {
        return stavewise::fonttest::run(argv[1], argv[2], argv[3]);
    } catch (const std::exception& e) {
        std::cerr << "font sheet: " << e.what() << "\n";
        return 1;
    }
}
