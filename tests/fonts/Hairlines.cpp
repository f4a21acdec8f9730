// Looks for white hairlines in a page of barcodes rasterised without
// anti-aliasing (a PBM from pdftoppm -mono): a white run narrower than the
// narrowest space any symbol has, between dark pixels, along a row (where two
// glyphs meet side by side) or down a column (where two lines of a stacked
// symbol meet), in the bars of a symbol. Each symbol is a band of rows with
// ink, apart from its neighbours; its bars are the upper four fifths (EAN/UPC
// digits stand at the bottom), or the whole band with `whole`, for symbols
// that draw no text.
//
// stavewise_hairlines PAGE.pbm MIN_SPACE_PX EXPECTED_SYMBOLS [whole]
// Prints each band and what it found, with the widest such run; exits 1 on a
// hairline or when the page holds another number of symbols.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// The hairlines of one direction: white runs under minSpace pixels between
// dark pixels along a line (of `length` pixels, lines first to last) that go
// on, at the same place, over minSpace lines or more. A seam where two glyphs
// or two lines meet runs the whole side of a module; where two lines of a
// stacked symbol overlap by a pixel, the edges of the modules above and below,
// a little apart, leave a white notch one or two lines long, which is none.
struct Found {
    int lines = 0;            // lines that a hairline crosses
    int narrowest = 1 << 30;  // pixels
    int widest = 0;           // pixels
    int firstLine = -1, firstAt = -1;
};

template <typename Dark>
Found search(int first, int last, int length, int minSpace, Dark dark) {
    Found found;
    // How many lines in a row each place has been inside a short white run.
    std::vector<int> since(static_cast<std::size_t>(length), 0);
    std::vector<int> runAt(static_cast<std::size_t>(length), 0);
    for (int line = first; line < last; ++line) {
        std::fill(runAt.begin(), runAt.end(), 0);
        int at = 0;
        while (at < length && !dark(line, at)) ++at;
        while (at < length) {
            while (at < length && dark(line, at)) ++at;
            const int start = at;
            while (at < length && !dark(line, at)) ++at;
            if (at < length && at - start < minSpace)
                for (int i = start; i < at; ++i) runAt[static_cast<std::size_t>(i)] = at - start;
        }
        bool crossed = false;
        for (int i = 0; i < length; ++i) {
            int& n = since[static_cast<std::size_t>(i)];
            const int run = runAt[static_cast<std::size_t>(i)];
            n = run != 0 ? n + 1 : 0;
            if (n < minSpace) continue;
            crossed = true;
            found.narrowest = std::min(found.narrowest, run);
            found.widest = std::max(found.widest, run);
            if (found.firstLine < 0) found.firstLine = line - minSpace + 1, found.firstAt = i;
        }
        found.lines += crossed;
    }
    return found;
}

void report(const char* lines, const char* at, const Found& f, int minSpace) {
    if (f.lines == 0)
        std::printf("no %s with a white run under %d px", lines, minSpace);
    else
        std::printf("%d %s crossed by white runs under %d px, %d to %d px wide, the first from %s %d at %s %d",
                    f.lines, lines, minSpace, f.narrowest, f.widest, lines, f.firstLine, at, f.firstAt);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && !(argc == 5 && std::strcmp(argv[4], "whole") == 0)) {
        std::cerr << "usage: stavewise_hairlines PAGE.pbm MIN_SPACE_PX EXPECTED_SYMBOLS [whole]\n";
        return 2;
    }
    Page page;
    if (!readPbm(argv[1], page)) {
        std::cerr << "cannot read " << argv[1] << " as a binary PBM\n";
        return 2;
    }
    const int minSpace = std::atoi(argv[2]);
    const int expected = std::atoi(argv[3]);
    const bool whole = argc == 5;
    int bands = 0, hairlines = 0;
    for (int y = 0; y < page.height;) {
        if (!rowHasInk(page, y)) {
            ++y;
            continue;
        }
        const int top = y;
        while (y < page.height && rowHasInk(page, y)) ++y;
        const int bottom = whole ? y : top + (y - top) * 4 / 5;
        ++bands;
        // Along each row of the bars, and down each column of the page over them.
        const Found across = search(top, bottom, page.width, minSpace, [&](int row, int x) { return page.at(x, row); });
        Found down = search(0, page.width, bottom - top, minSpace,
                            [&](int column, int at) { return page.at(column, top + at); });
        if (down.lines) down.firstAt += top;
        hairlines += across.lines + down.lines;
        std::printf("symbol %d (rows %d to %d): ", bands, top, y - 1);
        report("rows", "column", across, minSpace);
        std::printf("; ");
        report("columns", "row", down, minSpace);
        std::printf("\n");
    }
    if (bands != expected) {
        std::printf("%d symbols on the page, expected %d\n", bands, expected);
        return 1;
    }
    return hairlines == 0 ? 0 : 1;
}
