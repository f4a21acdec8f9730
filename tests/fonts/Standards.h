// Standards.h: the bar and space patterns of the public symbology standards
// (ISO/IEC 15417, 16388, 16390, 15420, AIM USS Code 93, USPS POSTNET, the
// MSI/Plessey and Industrial 2 of 5 definitions), kept apart from the font
// generator's tables so that the font tests are an independent check.
#pragma once

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "render/FontRender.h"

namespace stavewise::fonttest {

// An expected row of bars and spaces, in modules (a wide element may be a
// fraction of them); neighbours of one colour merge, as they do on paper.
class Elements {
public:
    Elements& bar(double modules) { return add(true, modules); }
    Elements& space(double modules) { return add(false, modules); }
    // A bearer bar: dark like a bar, but not a bar of the symbol, so that the
    // ink-spread variants keep its width.
    Elements& bearer(double modules) { return add(true, modules, /*bearer=*/true); }
    // "212222": widths in modules, alternating colours from the first.
    Elements& widths(std::string_view digits, bool barFirst) {
        bool dark = barFirst;
        for (char c : digits) {
            add(dark, c - '0');
            dark = !dark;
        }
        return *this;
    }
    // "010010100": 1 is wide (`wide` modules), 0 narrow, alternating colours.
    Elements& wideNarrow(std::string_view bits, bool barFirst, double wide) {
        bool dark = barFirst;
        for (char c : bits) {
            add(dark, c == '1' ? wide : 1);
            dark = !dark;
        }
        return *this;
    }
    // "10110": one module per character, 1 dark (the EAN/UPC guard notation).
    Elements& modulesOf(std::string_view bits) {
        for (char c : bits) add(c == '1', 1);
        return *this;
    }
    Elements& then(const Elements& other) {
        for (const Element& e : other.elements_) add(e.bar, e.modules, e.bearer);
        return *this;
    }
    // The row as an ink-spread variant draws it: every bar `cut` modules
    // narrower, half on each side, its neighbouring spaces (or the glyph's
    // edges) gaining what it lost; bearers as they are.
    Elements narrowed(double cut) const {
        Elements out;
        for (std::size_t i = 0; i < elements_.size(); ++i) {
            const Element& e = elements_[i];
            if (!e.bar) {
                double grown = e.modules;
                if (i > 0 && !elements_[i - 1].bearer) grown += cut / 2;
                if (i + 1 < elements_.size() && !elements_[i + 1].bearer) grown += cut / 2;
                out.space(grown);
            } else if (e.bearer) {
                out.bearer(e.modules);
            } else {
                if (i == 0) out.space(cut / 2);
                out.bar(e.modules - cut);
                if (i + 1 == elements_.size()) out.space(cut / 2);
            }
        }
        return out;
    }
    double modules() const {
        double total = 0;
        for (const Element& e : elements_) total += e.modules;
        return total;
    }
    std::vector<Span> inPixels(int pixelsPerModule) const {
        std::vector<Span> runs;
        for (const Element& e : elements_) {
            const int length = static_cast<int>(std::lround(e.modules * pixelsPerModule));
            if (!runs.empty() && runs.back().bar == e.bar)
                runs.back().length += length;
            else
                runs.push_back({e.bar, length});
        }
        return runs;
    }

private:
    struct Element {
        bool bar;
        double modules;
        bool bearer;
    };
    Elements& add(bool dark, double modules, bool bearer = false) {
        if (modules <= 0) return *this;
        if (!elements_.empty() && elements_.back().bar == dark && elements_.back().bearer == bearer)
            elements_.back().modules += modules;
        else
            elements_.push_back({dark, modules, bearer});
        return *this;
    }
    std::vector<Element> elements_;
};

namespace standard {

// ISO/IEC 15417 Code 128 symbol character widths (b s b s b s), values 0 to
// 106; the Stop (106) carries its 2-module termination bar.
inline constexpr std::array<const char*, 107> CODE128 = {
    "212222", "222122", "222221", "121223", "121322",  //   0
    "131222", "122213", "122312", "132212", "221213",  //   5
    "221312", "231212", "112232", "122132", "122231",  //  10
    "113222", "123122", "123221", "223211", "221132",  //  15
    "221231", "213212", "223112", "312131", "311222",  //  20
    "321122", "321221", "312212", "322112", "322211",  //  25
    "212123", "212321", "232121", "111323", "131123",  //  30
    "131321", "112313", "132113", "132311", "211313",  //  35
    "231113", "231311", "112133", "112331", "132131",  //  40
    "113123", "113321", "133121", "313121", "211331",  //  45
    "231131", "213113", "213311", "213131", "311123",  //  50
    "311321", "331121", "312113", "312311", "332111",  //  55
    "314111", "221411", "431111", "111224", "111422",  //  60
    "121124", "121421", "141122", "141221", "112214",  //  65
    "112412", "122114", "122411", "142112", "142211",  //  70
    "241211", "221114", "413111", "241112", "134111",  //  75
    "111242", "121142", "121241", "114212", "124112",  //  80
    "124211", "411212", "421112", "421211", "212141",  //  85
    "214121", "412121", "111143", "111341", "131141",  //  90
    "114113", "114311", "411113", "411311", "113141",  //  95
    "114131", "311141", "411131", "211412", "211214",  // 100
    "211232", "2331112",                               // 105
};

// ISO/IEC 16388 Code 39: nine elements (b s b s b s b s b), 1 wide.
struct CharPattern {
    char character;
    const char* pattern;
};
inline constexpr std::array<CharPattern, 44> CODE39 = {{
    {'0', "000110100"}, {'1', "100100001"}, {'2', "001100001"}, {'3', "101100000"},
    {'4', "000110001"}, {'5', "100110000"}, {'6', "001110000"}, {'7', "000100101"},
    {'8', "100100100"}, {'9', "001100100"}, {'A', "100001001"}, {'B', "001001001"},
    {'C', "101001000"}, {'D', "000011001"}, {'E', "100011000"}, {'F', "001011000"},
    {'G', "000001101"}, {'H', "100001100"}, {'I', "001001100"}, {'J', "000011100"},
    {'K', "100000011"}, {'L', "001000011"}, {'M', "101000010"}, {'N', "000010011"},
    {'O', "100010010"}, {'P', "001010010"}, {'Q', "000000111"}, {'R', "100000110"},
    {'S', "001000110"}, {'T', "000010110"}, {'U', "110000001"}, {'V', "011000001"},
    {'W', "111000000"}, {'X', "010010001"}, {'Y', "110010000"}, {'Z', "011010000"},
    {'-', "010000101"}, {'.', "110000100"}, {' ', "011000100"}, {'$', "010101000"},
    {'/', "010100010"}, {'+', "010001010"}, {'%', "000101010"}, {'*', "010010100"},
}};

// AIM USS Code 93 widths (b s b s b s), values 0 to 46: the Code 39
// characters in value order, then the shifts ($) (%) (/) (+).
inline constexpr std::array<const char*, 47> CODE93 = {
    "131112", "111213", "111312", "111411", "121113",  //  0
    "121212", "121311", "111114", "131211", "141111",  //  5
    "211113", "211212", "211311", "221112", "221211",  // 10
    "231111", "112113", "112212", "112311", "122112",  // 15
    "132111", "111123", "111222", "111321", "121122",  // 20
    "131121", "212112", "212211", "211122", "211221",  // 25
    "221121", "222111", "112122", "112221", "122121",  // 30
    "123111", "121131", "311112", "311211", "321111",  // 35
    "112131", "113121", "211131", "121221", "312111",  // 40
    "311121", "122211",                                // 45
};
inline constexpr std::string_view CODE93_START_STOP = "111141";

// Codabar: seven elements (b s b s b s b), 1 wide.
inline constexpr std::array<CharPattern, 20> CODABAR = {{
    {'0', "0000011"}, {'1', "0000110"}, {'2', "0001001"}, {'3', "1100000"}, {'4', "0010010"},
    {'5', "1000010"}, {'6', "0100001"}, {'7', "0100100"}, {'8', "0110000"}, {'9', "1001000"},
    {'-', "0001100"}, {'$', "0011000"}, {':', "1000101"}, {'/', "1010001"}, {'.', "1010100"},
    {'+', "0010101"}, {'A', "0011010"}, {'B', "0101001"}, {'C', "0001011"}, {'D', "0001110"},
}};

// 2 of 5 digit patterns (ISO/IEC 16390 and Industrial 2 of 5), 1 wide.
inline constexpr std::array<const char*, 10> TWO_OF_FIVE = {
    "00110", "10001", "01001", "11000", "00101", "10100", "01100", "00011", "10010", "01010",
};

// ISO/IEC 15420 set A (L, odd parity) widths, space first. Set B (G) is the
// same read backwards; set C (R) is set A with the colours swapped.
inline constexpr std::array<const char*, 10> EAN_L = {
    "3211", "2221", "2122", "1411", "1132", "1231", "1114", "1312", "1213", "3112",
};

// USPS POSTNET: five bars per digit, 1 tall.
inline constexpr std::array<const char*, 10> POSTNET = {
    "11000", "00011", "00101", "00110", "01001", "01010", "01100", "10001", "10010", "10100",
};

// The fonts' wide-to-narrow ratios, each inside its standard's range. Code 39
// takes 2.5:1, the middle of its range: ZXing rejects a Code 39 character whose
// widest space is more than three times its widest bar, which one pixel of
// rounding brings about at 3:1 for the characters with only narrow bars.
inline constexpr double WIDE = 3;
inline constexpr double CODE39_WIDE = 2.5;

inline Elements code128(int value) { return Elements().widths(CODE128[static_cast<std::size_t>(value)], true); }

inline const char* patternOf(const CharPattern* table, std::size_t size, char c) {
    for (std::size_t i = 0; i < size; ++i)
        if (table[i].character == c) return table[i].pattern;
    return "";
}
inline Elements code39(char c) {
    return Elements().wideNarrow(patternOf(CODE39.data(), CODE39.size(), c), true, CODE39_WIDE).space(1);
}
inline Elements codabar(char c) {
    return Elements().wideNarrow(patternOf(CODABAR.data(), CODABAR.size(), c), true, WIDE).space(1);
}

inline std::string reversed(std::string_view s) { return std::string(s.rbegin(), s.rend()); }
inline Elements eanL(int d) { return Elements().widths(EAN_L[static_cast<std::size_t>(d)], false); }
inline Elements eanG(int d) { return Elements().widths(reversed(EAN_L[static_cast<std::size_t>(d)]), false); }
inline Elements eanR(int d) { return Elements().widths(EAN_L[static_cast<std::size_t>(d)], true); }

// Interleaved 2 of 5: the first digit on the bars, the second on the spaces.
inline Elements interleavedPair(int value) {
    const char* bars = TWO_OF_FIVE[static_cast<std::size_t>(value / 10)];
    const char* spaces = TWO_OF_FIVE[static_cast<std::size_t>(value % 10)];
    Elements e;
    for (int i = 0; i < 5; ++i) e.bar(bars[i] == '1' ? WIDE : 1).space(spaces[i] == '1' ? WIDE : 1);
    return e;
}
inline Elements interleavedStart() { return Elements().widths("1111", true); }
inline Elements interleavedStop() { return Elements().bar(WIDE).space(1).bar(1); }

// Industrial 2 of 5: five bars per digit, each followed by a narrow space.
inline Elements industrialDigit(int d) {
    Elements e;
    for (const char* p = TWO_OF_FIVE[static_cast<std::size_t>(d)]; *p; ++p) e.bar(*p == '1' ? WIDE : 1).space(1);
    return e;
}
inline Elements industrialStart() { return Elements().bar(WIDE).space(1).bar(WIDE).space(1).bar(1).space(1); }
inline Elements industrialStop() { return Elements().bar(WIDE).space(1).bar(1).space(1).bar(WIDE); }

// MSI: four bits, most significant first; 1 = 110, 0 = 100.
inline Elements plesseyDigit(int d) {
    Elements e;
    for (int bit = 3; bit >= 0; --bit) {
        if ((d >> bit) & 1)
            e.bar(2).space(1);
        else
            e.bar(1).space(2);
    }
    return e;
}
inline Elements plesseyStart() { return Elements().bar(2).space(1); }
inline Elements plesseyStop() { return Elements().bar(1).space(2).bar(1); }

}  // namespace standard
}  // namespace stavewise::fonttest
