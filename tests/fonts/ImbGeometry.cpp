// Measures Intelligent Mail symbols on a page printed to PDF and rasterised
// without anti-aliasing at 1200 dpi (a PBM from pdftoppm -mono): for each
// symbol, its 65 bars' pitch, widths and the heights of the four states
// against the font's figures at 12 pt and USPS-B-3200's ranges, and the
// states read from the bars against the font string that was set.
//
// stavewise_imb_geometry PAGE.pbm DPI BARS...   (one T/A/D/F string per symbol, top to bottom)
// Prints each symbol's figures; exits 1 when one is out of range or differs.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "Pbm.h"

namespace {

using stavewise::test::Page;
using stavewise::test::readPbm;

struct Bar {
    int left = 0, right = 0, top = 0, bottom = 0;  // columns [left, right), rows [top, bottom)
};

int failures = 0;
void check(bool ok, const std::string& what) {
    if (!ok) {
        std::cout << "  FAIL: " << what << "\n";
        ++failures;
    }
}

std::string inches(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f in", value);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: stavewise_imb_geometry PAGE.pbm DPI BARS...\n";
        return 2;
    }
    Page page;
    if (!readPbm(argv[1], page)) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 2;
    }
    const double dpi = std::stod(argv[2]);
    // Bands of rows with ink: one symbol each.
    std::vector<std::pair<int, int>> bands;
    for (int y = 0, start = -1; y <= page.height; ++y) {
        bool ink = false;
        for (int x = 0; y < page.height && x < page.width && !ink; ++x) ink = page.at(x, y);
        if (ink && start < 0) start = y;
        if (!ink && start >= 0) {
            bands.push_back({start, y});
            start = -1;
        }
    }
    const int symbols = argc - 3;
    if (static_cast<int>(bands.size()) != symbols) {
        std::cout << bands.size() << " symbols on the page, " << symbols << " set\n";
        return 1;
    }
    for (int s = 0; s < symbols; ++s) {
        const auto [top, bottom] = bands[static_cast<std::size_t>(s)];
        std::vector<Bar> bars;
        for (int x = 0, start = -1; x <= page.width; ++x) {
            bool ink = false;
            for (int y = top; x < page.width && y < bottom && !ink; ++y) ink = page.at(x, y);
            if (ink && start < 0) start = x;
            if (!ink && start >= 0) {
                Bar bar{start, x, bottom, top};
                const int middle = (start + x) / 2;
                for (int y = top; y < bottom; ++y)
                    if (page.at(middle, y)) {
                        bar.top = std::min(bar.top, y);
                        bar.bottom = std::max(bar.bottom, y + 1);
                    }
                bars.push_back(bar);
                start = -1;
            }
        }
        const std::string wanted = argv[3 + s];
        std::cout << "symbol " << s + 1 << ": " << bars.size() << " bars\n";
        if (bars.size() != 65 || wanted.size() != 65) {
            check(false, "65 bars");
            continue;
        }
        const double full = (bottom - top) / dpi;
        const double pitch = (bars[64].left - bars[0].left) / 64.0 / dpi;
        std::string states;
        double widest = 0, narrowest = 1, tracker = 0, extended = 0;
        int trackers = 0, extendeds = 0;
        for (const Bar& bar : bars) {
            const double width = (bar.right - bar.left) / dpi;
            widest = std::max(widest, width);
            narrowest = std::min(narrowest, width);
            const double quarter = (bottom - top) / 4.0;
            const bool up = bar.top < top + quarter, down = bar.bottom > bottom - quarter;
            states += up ? (down ? 'F' : 'A') : (down ? 'D' : 'T');
            const double height = (bar.bottom - bar.top) / dpi;
            if (!up && !down) tracker += height, ++trackers;
            if (up != down) extended += height, ++extendeds;
        }
        if (trackers > 0) tracker /= trackers;
        if (extendeds > 0) extended /= extendeds;
        std::cout << "  pitch " << inches(pitch) << " (" << 1 / pitch << " bars per inch), bar width " << inches(narrowest)
                  << " to " << inches(widest) << ", full " << inches(full) << ", ascender/descender "
                  << inches(extended) << ", tracker " << inches(tracker) << "\n";
        const double dot = 1.5 / dpi;
        check(states == wanted, "states " + states + ", set " + wanted);
        check(1 / pitch >= 20 && 1 / pitch <= 24 && std::fabs(pitch - 1 / 22.0) <= 0.5 / dpi / 1,
              "pitch 1/22 in, within USPS's 20 to 24 bars per inch");
        check(narrowest >= 0.015 && widest <= 0.025 && std::fabs(narrowest - 0.020) <= dot &&
                  std::fabs(widest - 0.020) <= dot,
              "bars 0.020 in wide, within USPS's 0.015 to 0.025");
        check(full >= 0.125 && full <= 0.165 && std::fabs(full - 0.150) <= dot, "full bar 0.150 in, within 0.125 to 0.165");
        check(tracker >= 0.039 && tracker <= 0.057 && std::fabs(tracker - 0.050) <= dot,
              "tracker 0.050 in, within 0.039 to 0.057");
        check(std::fabs(extended - 0.100) <= dot, "ascender and descender 0.100 in");
    }
    return failures == 0 ? 0 : 1;
}
