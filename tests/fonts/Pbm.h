// Pbm.h: a page rasterised without anti-aliasing (pdftoppm -mono), read as
// one dark flag per pixel, for the tools that measure printed symbols.
#pragma once

#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

namespace stavewise::test {

struct Page {
    int width = 0, height = 0;
    std::vector<unsigned char> dark;  // 1 where the pixel is black
    bool at(int x, int y) const {
        return dark[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] != 0;
    }
};

// Binary PBM (P4): rows of bits, most significant first, 1 black, each row
// padded to whole bytes.
inline bool readPbm(const std::string& path, Page& page) {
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

}  // namespace stavewise::test
