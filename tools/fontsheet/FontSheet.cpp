// Font sheet: one symbol of every keyword as `stavewise KEYWORD_ALL` prints it,
// set in that keyword's font with its human-readable text under it, in one
// PNG. Quiet zones show as a light tint: the fonts' own side bearings, plus
// the space the fonts' README asks users to leave for Code 39 and Codabar.
//
// stavewise_font_sheet STAVEWISE FONT_DIR TEXT_FONT OUTPUT.png
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "FontFiles.h"
#include "render/FontRender.h"
#include "support/Process.h"

namespace stavewise::fonttest {
namespace {

struct Sample {
    std::vector<std::string> args;  // keyword with _ALL, data, options
    const char* font;
    int leaveModules;  // space to leave on each side, where the font carries none
};

const std::vector<Sample> SAMPLES = {
    {{"Code128A_ALL", "STAVEWISE"}, CODE128_FONT, 0},
    {{"Code128B_ALL", "Stavewise"}, CODE128_FONT, 0},
    {{"Code128C_ALL", "20261221"}, CODE128_FONT, 0},
    {{"Code128Auto_ALL", "Box 12345678"}, CODE128_FONT, 0},
    {{"UCCEAN_ALL", "(01)09501101530003", "1"}, CODE128_FONT, 0},
    {{"GS1Databar14_ALL", "0950110153000"}, DATABAR_FONT, 0},
    {{"Code39_ALL", "CODE39", "1"}, CODE39_FONT, 10},
    {{"Code39ASCII_ALL", "Abc", "0"}, CODE39_FONT, 10},
    {{"Code93_ALL", "Code93", "1"}, CODE93_FONT, 0},
    {{"EAN13_ALL", "400638133393", "1"}, EAN_FONT, 0},
    {{"UPCA_ALL", "03600029145", "1"}, UPCA_FONT, 0},
    {{"EAN8_ALL", "9638507", "0"}, EAN_FONT, 0},
    {{"UPCE_ALL", "654321", "1"}, EAN_FONT, 0},
    {{"EXT2_ALL", "34"}, ADDON_FONT, 0},
    {{"EXT5_ALL", "52495"}, ADDON_FONT, 0},
    {{"I2of5_ALL", "1234567", "1"}, I2OF5_FONT, 0},
    {{"ITF14_ALL", "1540014128876", "1", "1"}, ITF14_FONT, 0},
    {{"Industrial2of5_ALL", "1234567", "1"}, INDUSTRIAL_FONT, 0},
    {{"Codabar_ALL", "A40156B"}, CODABAR_FONT, 10},
    {{"ModifiedPlessy_ALL", "1234567", "1"}, PLESSEY_FONT, 0},
    {{"POSTNET_ALL", "12345"}, POSTNET_FONT, 0},
};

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
    std::string keyword;
    Layout symbol;
    Layout text;
    Layout label;
    int tintLeft, tintRight;  // the quiet zones, columns of `symbol`
};

Layout setText(const Face& face, const std::string& text) { return layOut({{&face, decodeUtf8(text)}}); }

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

int run(const std::string& stavewise, const std::string& fontDir, const std::string& textFont,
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
        std::vector<std::string> argv = {stavewise};
        argv.insert(argv.end(), sample.args.begin(), sample.args.end());
        const test::ProcessResult result = test::runProcess(argv);
        const std::size_t newline = result.out.find('\n');
        if (result.status != 0 || newline == std::string::npos) {
            std::cerr << "font sheet: stavewise " << sample.args[0] << " failed\n";
            return 1;
        }
        const std::string fontString = result.out.substr(0, newline);
        std::string hrt = result.out.substr(newline + 1);
        if (!hrt.empty() && hrt.back() == '\n') hrt.pop_back();

        Face face(freeType, fontDir + "/" + sample.font);
        face.setPixelsPerEm(modulesPerEm(sample.font) * PIXELS_PER_MODULE);
        LayoutOptions options;
        options.leftMargin = options.rightMargin = sample.leaveModules * PIXELS_PER_MODULE;
        Cell cell{sample.args[0].substr(0, sample.args[0].size() - 4), layOut({{&face, decodeUtf8(fontString)}}, options),
                  setText(text, hrt), {}, 0, 0};
        if (cell.symbol.missingGlyphs != 0) {
            std::cerr << "font sheet: " << sample.font << " lacks glyphs of " << sample.args[0] << "\n";
            return 1;
        }
        cell.label = setText(label, cell.keyword);
        cell.tintLeft = 0;
        cell.tintRight = cell.symbol.image.width;
        cells.push_back(std::move(cell));
    }

    const int cellWidth = (WIDTH - 2 * MARGIN) / COLUMNS;
    const Layout heading = setText(title, "stavewise fonts: one symbol of every keyword, as stavewise KEYWORD_ALL prints it");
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
    int height = MARGIN + heading.image.height + 2 * GAP;
    for (const Row& row : rows) height += row.label + GAP + row.ascent + GAP + row.textAscent + row.text + 3 * GAP;
    height += MARGIN - 2 * GAP;

    GreyImage page(WIDTH, height);
    paint(page, heading.image, MARGIN, MARGIN);
    int top = MARGIN + heading.image.height + 2 * GAP;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        const int baseline = top + row.label + GAP + row.ascent;
        for (std::size_t c = 0; c < COLUMNS && r * COLUMNS + c < cells.size(); ++c) {
            const Cell& cell = cells[r * COLUMNS + c];
            const int left = MARGIN + static_cast<int>(c) * cellWidth;
            const int symbolLeft = left + (cellWidth - cell.symbol.image.width) / 2;
            paint(page, cell.label.image, left + (cellWidth - cell.label.image.width) / 2, top, LABEL_GREY);
            fill(page, symbolLeft + cell.tintLeft, baseline - cell.symbol.baseline, symbolLeft + cell.tintRight,
                 baseline, TINT);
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
    if (argc != 5) {
        std::cerr << "usage: stavewise_font_sheet STAVEWISE FONT_DIR TEXT_FONT OUTPUT.png\n";
        return 2;
    }
    try {
        return stavewise::fonttest::run(argv[1], argv[2], argv[3], argv[4]);
    } catch (const std::exception& e) {
        std::cerr << "font sheet: " << e.what() << "\n";
        return 1;
    }
}
