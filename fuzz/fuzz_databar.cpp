// Fuzz target for GS1 DataBar-14, with the linkage flag fuzzed too. Beyond the
// shared checks: the text is "(01)" and 14 digits ending in their GS1 check
// digit, the first 13 being the data (a leading "(01)" dropped) fitted to 13;
// the 46 element widths alternate light and dark, add up per character and
// per finder as ISO/IEC 24724 lays them out, and the finder pair is the one
// the checksum of the character widths selects; the symbol depends only on
// the 13 digits and the linkage flag.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "EncoderProperties.h"
#include "gs1/GS1Databar14.h"

namespace stavewise::fuzz {
namespace {

constexpr std::size_t ELEMENTS = 46;

// ISO/IEC 24724, the nine DataBar-14 finder patterns.
constexpr int FINDERS[9][5] = {{3, 8, 2, 1, 1}, {3, 5, 5, 1, 1}, {3, 3, 7, 1, 1}, {3, 1, 9, 1, 1}, {2, 7, 4, 1, 1},
                               {2, 5, 6, 1, 1}, {2, 3, 8, 1, 1}, {1, 5, 7, 1, 1}, {1, 3, 9, 1, 1}};

// Where each piece lies in the element string, and whether it is stored
// right to left.
struct Piece {
    std::size_t at;
    bool reversed;
};
// Data characters in checksum order 0..3: outer left, inner left, outer right, inner right.
constexpr Piece CHARACTERS[4] = {{2, false}, {15, true}, {36, true}, {23, false}};
constexpr Piece LEFT_FINDER{10, false}, RIGHT_FINDER{31, true};

std::array<int, 8> characterWidths(const std::array<int, ELEMENTS>& w, Piece p) {
    std::array<int, 8> out{};
    for (std::size_t k = 0; k < 8; ++k) out[k] = w[p.reversed ? p.at + 7 - k : p.at + k];
    return out;
}

bool finderIs(const std::array<int, ELEMENTS>& w, Piece p, int finder) {
    for (std::size_t k = 0; k < 5; ++k)
        if (w[p.reversed ? p.at + 4 - k : p.at + k] != FINDERS[finder][k]) return false;
    return true;
}

std::string fitted13(std::string_view data) {
    if (data.substr(0, 4) == "(01)") data.remove_prefix(4);
    std::string t;
    for (char c : data)
        if (c >= '0' && c <= '9' && t.size() < 13) t.push_back(c);
    return std::string(13 - t.size(), '0') + t;
}

void checkGS1Databar14(FuzzedDataProvider& in) {
    static const FontShape shape{{{'a', 'i'}, {'A', 'I'}}, {U"aA"}, {U"aA"}, ELEMENTS};
    const int linkage = consumeOption(in);
    const std::string data = consumeData(in);
    const Symbol symbol = checkEncoder<GS1Databar14>(shape, data, linkage);

    const std::string& text = symbol.text;
    require(text.size() == 18 && text.compare(0, 4, "(01)") == 0, "text is (01) and 14 digits", text);
    requireDigitsWithGs1CheckDigit(std::string_view(text).substr(4));
    const std::string digits = fitted13(data);
    require(text.compare(4, 13, digits) == 0, "the 13 digits are the data fitted to 13", text);

    require(symbol.font.size() == ELEMENTS, "46 elements", symbol.font);
    std::array<int, ELEMENTS> w{};
    int modules = 0;
    for (std::size_t i = 0; i < ELEMENTS; ++i) {
        const char c = symbol.font[i];
        const bool light = c >= 'a';
        require(light == (i % 2 == 0), "elements alternate light and dark from a light one", symbol.font);
        w[i] = c - (light ? 'a' : 'A') + 1;
        modules += w[i];
    }
    require(modules == 96, "96 modules", symbol.font);

    int sum = 0;
    int weight = 1;  // 3^j modulo 79
    for (std::size_t c = 0; c < 4; ++c) {
        const std::array<int, 8> e = characterWidths(w, CHARACTERS[c]);
        int odd = 0, even = 0;
        for (std::size_t k = 0; k < 8; ++k) {
            (k % 2 == 0 ? odd : even) += e[k];
            sum += weight * e[k];
            weight = weight * 3 % 79;
        }
        const bool outer = c % 2 == 0;
        require(odd + even == (outer ? 16 : 15), "outer characters have 16 modules, inner 15", symbol.font);
        require(outer ? (odd % 2 == 0 && odd >= 4 && odd <= 12) : (odd % 2 == 1 && odd >= 5 && odd <= 11),
                "odd modules of a character group", symbol.font);
    }
    int t = sum % 79;
    if (t > 7) ++t;
    if (t > 71) ++t;
    require(finderIs(w, LEFT_FINDER, t / 9) && finderIs(w, RIGHT_FINDER, t % 9), "finders follow the checksum",
            symbol.font);

    GS1Databar14 again(digits, linkage);
    require(again.encode() == symbol.font, "the symbol is that of its 13 digits", symbol.font);
}

constexpr ClassCheck CHECKS[] = {
    checkGS1Databar14,
};

}  // namespace
}  // namespace stavewise::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return stavewise::fuzz::runOneOf(stavewise::fuzz::CHECKS, data, size);
}
