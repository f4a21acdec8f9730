// Reads a printed page of symbols set in groups of four: a family's Regular,
// Bold, Italic and Bold Italic, one symbol to a line (pdftoppm -gray pages at
// 300 dpi). Every symbol must be its Regular one: the decoders read from it
// what they read from the Regular (which they must read), its bars are as
// wide (the ink along a row through the bars and the symbol's length within
// 2 %) and upright (the first bar's left edge the same in its upper and lower
// half). A face that an application emboldens or slants fails all of these.
//
// stavewise_style_check GROUPS PAGE.pgm...
// GROUPS has a line "name|symbology" for each group, in page order; the
// symbology is one that Decoders.h names (Code128, Code39, Code93, Codabar,
// Interleaved, EAN13, UPCA, DataBar), EAN13+ for an EAN-13 with an add-on,
// or "-" where neither decoder reads it (only the bars are compared).
// Prints each symbol's figures; exits 1 on a difference or when the pages
// hold another number of symbols.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Decoders.h"

namespace {

using stavewise::fonttest::GreyImage;
using stavewise::fonttest::Symbology;

bool readPgm(const std::string& path, GreyImage& image) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maxValue = 0;
    if (!(in >> magic >> width >> height >> maxValue) || magic != "P5" || width <= 0 || height <= 0 || maxValue != 255)
        return false;
    in.get();
    image = GreyImage(width, height);
    return static_cast<bool>(in.read(reinterpret_cast<char*>(image.pixels.data()),
                                     static_cast<std::streamsize>(image.pixels.size())));
}

bool dark(const GreyImage& image, int x, int y) { return image.at(x, y) < 128; }

bool rowHasInk(const GreyImage& image, int y) {
    for (int x = 0; x < image.width; ++x)
        if (dark(image, x, y)) return true;
    return false;
}

// One symbol: its rows cut out of the page, with white above and below.
GreyImage band(const GreyImage& page, int top, int bottom) {
    const int margin = 20;
    GreyImage out(page.width, bottom - top + 2 * margin);
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < page.width; ++x) out.at(x, y - top + margin) = page.at(x, y);
    return out;
}

struct Bars {
    int first = -1, last = -1;  // the first bar's left edge, the last bar's right edge
    int ink = 0;                // dark pixels along the row
};

Bars barsAlong(const GreyImage& image, int y) {
    Bars bars;
    for (int x = 0; x < image.width; ++x) {
        if (!dark(image, x, y)) continue;
        if (bars.first < 0) bars.first = x;
        bars.last = x + 1;
        ++bars.ink;
    }
    return bars;
}

// What a symbol shows: the decoders' texts and its bars in the upper and
// lower part of its bar rows (EAN/UPC digits stand in the lowest fifth).
struct Reading {
    std::vector<std::string> zxing, zbar;
    Bars upper, lower;
};

Reading read(const GreyImage& symbol, std::optional<Symbology> symbology, bool addOn) {
    Reading r;
    if (symbology) {
        r.zxing = stavewise::fonttest::readWithZXing(symbol, *symbology, addOn);
        r.zbar = stavewise::fonttest::readWithZbar(symbol, *symbology, addOn);
    }
    const int margin = 20, height = symbol.height - 2 * margin;
    r.upper = barsAlong(symbol, margin + height * 3 / 10);
    r.lower = barsAlong(symbol, margin + height * 7 / 10);
    return r;
}

std::string joined(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts) out += (out.empty() ? "" : " + ") + t;
    return out.empty() ? "nothing" : out;
}

double ratio(int a, int b) { return b == 0 ? 0 : static_cast<double>(a) / b; }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: stavewise_style_check GROUPS PAGE.pgm...\n";
        return 2;
    }
    const std::map<std::string, Symbology> symbologies = {
        {"Code128", Symbology::Code128}, {"Code39", Symbology::Code39},         {"Code93", Symbology::Code93},
        {"Codabar", Symbology::Codabar}, {"Interleaved", Symbology::Interleaved}, {"EAN13", Symbology::EAN13},
        {"UPCA", Symbology::UPCA},       {"DataBar", Symbology::DataBar},
        {"DataBarExpanded", Symbology::DataBarExpanded}};
    struct Group {
        std::string name;
        std::optional<Symbology> symbology;
        bool addOn = false;
    };
    std::vector<Group> groups;
    std::ifstream list(argv[1]);
    for (std::string line; std::getline(list, line);) {
        const std::size_t bar = line.find('|');
        if (bar == std::string::npos) continue;
        Group g{line.substr(0, bar), std::nullopt, false};
        std::string kind = line.substr(bar + 1);
        if (!kind.empty() && kind.back() == '+') g.addOn = true, kind.pop_back();
        if (kind != "-") {
            const auto found = symbologies.find(kind);
            if (found == symbologies.end()) {
                std::cerr << "unknown symbology " << kind << "\n";
                return 2;
            }
            g.symbology = found->second;
        }
        groups.push_back(g);
    }

    std::vector<GreyImage> symbols;
    for (int i = 2; i < argc; ++i) {
        GreyImage page;
        if (!readPgm(argv[i], page)) {
            std::cerr << "cannot read " << argv[i] << " as an 8-bit PGM\n";
            return 2;
        }
        for (int y = 0; y < page.height;) {
            if (!rowHasInk(page, y)) {
                ++y;
                continue;
            }
            const int top = y;
            while (y < page.height && rowHasInk(page, y)) ++y;
            symbols.push_back(band(page, top, y));
        }
    }
    const char* faces[] = {"Regular", "Bold", "Italic", "Bold Italic"};
    if (symbols.size() != groups.size() * 4) {
        std::printf("%zu symbols on the pages, expected %zu (four faces of %zu families)\n", symbols.size(),
                    groups.size() * 4, groups.size());
        return 1;
    }
    int failures = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const Group& group = groups[g];
        const Reading regular = read(symbols[g * 4], group.symbology, group.addOn);
        if (group.symbology && (regular.zxing.empty() || regular.zbar.empty())) {
            std::printf("%s Regular: ZXing read %s, zbar %s\n", group.name.c_str(), joined(regular.zxing).c_str(),
                        joined(regular.zbar).c_str());
            ++failures;
        }
        for (int f = 1; f < 4; ++f) {
            const Reading styled = read(symbols[g * 4 + static_cast<std::size_t>(f)], group.symbology, group.addOn);
            const double ink = ratio(styled.upper.ink, regular.upper.ink);
            const double length = ratio(styled.upper.last - styled.upper.first, regular.upper.last - regular.upper.first);
            const int slant = (styled.upper.first - styled.lower.first) - (regular.upper.first - regular.lower.first);
            const bool same = styled.zxing == regular.zxing && styled.zbar == regular.zbar;
            const bool ok = same && std::fabs(ink - 1) <= 0.02 && std::fabs(length - 1) <= 0.02 && std::abs(slant) <= 1;
            std::printf("%s %s: %s; bar ink %.3f and length %.3f of Regular's, slant %d px%s\n", group.name.c_str(),
                        faces[f], group.symbology ? ("ZXing " + joined(styled.zxing) + ", zbar " + joined(styled.zbar)).c_str()
                                                  : "no decoder reads it",
                        ink, length, slant, ok ? "" : "  <- differs from Regular");
            if (!same)
                std::printf("  Regular: ZXing %s, zbar %s\n", joined(regular.zxing).c_str(), joined(regular.zbar).c_str());
            failures += !ok;
        }
    }
    std::printf("%d of %zu styled symbols differ from their Regular\n", failures, groups.size() * 3);
    return failures == 0 ? 0 : 1;
}
