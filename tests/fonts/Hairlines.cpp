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

#include "Pbm.h"

namespace {

using stavewise::test::Page;
using stavewise::test::readPbm;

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
