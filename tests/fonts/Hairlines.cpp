// Looks for white hairlines in a page of barcodes rasterised without
// anti-aliasing (a PBM from pdftoppm -mono): a white run narrower
// than the narrowest space any symbol has, between dark pixels, in the bar
// rows of a symbol. Each symbol is a band of rows with ink, apart from its
// neighbours; its bar rows are the upper four fifths (EAN/UPC digits stand at
// the bottom).
//
// stavewise_hairlines PAGE.pbm MIN_SPACE_PX EXPECTED_SYMBOLS
// Prints each band and what it found; exits 1 on a hairline or when the page
// holds another number of symbols.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Page {
    int width = 0, height = 0;
    std::vector<unsigned char> dark;  // 1 where the pixel is black
    bool at(int x, int y) const {
        return dark[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] != 0;
    }
};

// Binary PBM (P4): rows of bits, most significant first, 1 black, each row
// padded to whole bytes.
bool readPbm(const std::string& path, Page& page) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    if (!(in >> magic >> page.width >> page.height) || magic != "P4" || page.width <= 0 || page.height <= 0)
        return false;
    in.get();
    const std::size_t rowBytes = (static_cast<std::size_t>(page.width) + 7) / 8;
    std::vector<unsigned char> bits(rowBytes * static_cast<std::size_t>(page.height));
    if (!in.read(reinterpret_cast<char*>(bits.data()), static_cast<std::streamsize>(bits.size()))) return false;
    page.dark.resize(static_cast<std::size_t>(page.width) * static_cast<std::size_t>(page.height));
    for (std::size_t y = 0; y < static_cast<std::size_t>(page.height); ++y)
        for (std::size_t x = 0; x < static_cast<std::size_t>(page.width); ++x)
            page.dark[y * static_cast<std::size_t>(page.width) + x] =
                static_cast<unsigned char>((bits[y * rowBytes + x / 8] >> (7 - x % 8)) & 1);
    return true;
}

bool rowHasInk(const Page& page, int y) {
    for (int x = 0; x < page.width; ++x)
        if (page.at(x, y)) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: stavewise_hairlines PAGE.pbm MIN_SPACE_PX EXPECTED_SYMBOLS\n";
        return 2;
    }
    Page page;
    if (!readPbm(argv[1], page)) {
        std::cerr << "cannot read " << argv[1] << " as a binary PBM\n";
        return 2;
    }
    const int minSpace = std::atoi(argv[2]);
    const int expected = std::atoi(argv[3]);
    int bands = 0, hairlineRows = 0;
    for (int y = 0; y < page.height;) {
        if (!rowHasInk(page, y)) {
            ++y;
            continue;
        }
        const int top = y;
        while (y < page.height && rowHasInk(page, y)) ++y;
        const int bottom = y;
        ++bands;
        int rows = 0, narrowest = page.width, firstRow = -1, firstColumn = -1;
        for (int row = top; row < top + (bottom - top) * 4 / 5; ++row) {
            bool found = false;
            int x = 0;
            while (x < page.width && !page.at(x, row)) ++x;
            while (x < page.width) {
                while (x < page.width && page.at(x, row)) ++x;
                const int start = x;
                while (x < page.width && !page.at(x, row)) ++x;
                const int length = x - start;
                if (x < page.width && length < minSpace) {
                    found = true;
                    if (length < narrowest) narrowest = length;
                    if (firstRow < 0) firstRow = row, firstColumn = start;
                }
            }
            rows += found;
        }
        hairlineRows += rows;
        std::printf("symbol %d (rows %d to %d): ", bands, top, bottom - 1);
        if (rows == 0)
            std::printf("no white run under %d px in its bars\n", minSpace);
        else
            std::printf("%d rows with white runs under %d px, the narrowest %d px, first at row %d, column %d\n", rows,
                        minSpace, narrowest, firstRow, firstColumn);
    }
    if (bands != expected) {
        std::printf("%d symbols on the page, expected %d\n", bands, expected);
        return 1;
    }
    return hairlineRows == 0 ? 0 : 1;
}
