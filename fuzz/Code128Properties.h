// Code128Properties.h: what any Code 128 font string must satisfy, whatever
// chose its code sets (the fixed-set, automatic and GS1-128 encoders).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "EncoderProperties.h"
#include "code128/Code128Common.h"

namespace stavewise::fuzz {

// Code points 32..126 and 227..238 carry values 0..106 (ISO/IEC 15417 symbol
// characters as this font places them).
inline const std::vector<CodePointRange> CODE128_ALPHABET = {{32, 126}, {227, 238}};

inline FontShape code128Shape(std::vector<int> startValues, std::size_t maxBodyCharacters) {
    FontShape shape;
    shape.alphabet = CODE128_ALPHABET;
    for (int value : startValues)
        shape.starts.push_back(std::u32string(1, static_cast<char32_t>(code128::character(value))));
    shape.stops = {std::u32string(1, static_cast<char32_t>(code128::character(code128::STOP)))};
    shape.maxCodePoints = maxBodyCharacters + 3;  // start, check, stop
    return shape;
}

// The values of a symbol already checked against code128Shape.
inline std::vector<int> code128Values(const std::u32string& codePoints) {
    std::vector<int> values;
    values.reserve(codePoints.size());
    for (char32_t p : codePoints) values.push_back(p <= 126 ? static_cast<int>(p) - 32 : static_cast<int>(p) - 132);
    return values;
}

// Start, body, check, stop: no start or stop inside, body values at most
// maxBodyValue, and the check value is the start value plus the position-
// weighted body values, modulo 103.
inline void requireCode128Structure(const Symbol& symbol, int maxBodyValue) {
    const std::vector<int> values = code128Values(symbol.codePoints);
    require(values.size() >= 3, "symbol has start, check and stop", symbol.font);
    long sum = values.front();
    for (std::size_t i = 1; i + 2 < values.size(); ++i) {
        require(values[i] <= maxBodyValue, "body holds only data and code-set characters", symbol.font);
        sum += static_cast<long>(i) * values[i];
    }
    require(values[values.size() - 2] <= 102, "check character is a value 0..102", symbol.font);
    require(values[values.size() - 2] == sum % code128::CHECK_MODULUS, "check character is the modulo-103 sum",
            symbol.font);
}

// The byte that stands for FNC1 in the data a symbol decodes to (it cannot
// occur in data, which holds bytes 0..127 only).
inline constexpr char DECODED_FNC1 = static_cast<char>(0xEA);

// Reads the body of a symbol as a scanner does (ISO/IEC 15417 code sets A, B
// and C, Shift, Code B/C, FNC1). Returns false on a value that means nothing
// the encoders here may write in its code set (FNC2..4, Code A, a dangling
// Shift).
inline bool decodeCode128(const std::vector<int>& values, std::string& data) {
    data.clear();
    if (values.size() < 3) return false;
    enum class Set { A, B, C } set;
    switch (values.front()) {
        case code128::START_A: set = Set::A; break;
        case code128::START_B: set = Set::B; break;
        case code128::START_C: set = Set::C; break;
        default: return false;
    }
    const std::size_t end = values.size() - 2;  // check, stop
    auto characterIn = [](Set s, int v) { return static_cast<char>(s == Set::B || v < 64 ? v + 32 : v - 64); };
    for (std::size_t i = 1; i < end; ++i) {
        const int v = values[i];
        if (v == code128::FNC1) {
            data.push_back(DECODED_FNC1);
        } else if (set == Set::C) {
            if (v <= 99) {
                data.push_back(static_cast<char>('0' + v / 10));
                data.push_back(static_cast<char>('0' + v % 10));
            } else if (v == code128::CODE_B) {
                set = Set::B;
            } else {
                return false;
            }
        } else if (v <= 95) {
            data.push_back(characterIn(set, v));
        } else if (v == code128::SHIFT) {
            if (++i >= end || values[i] > 95) return false;
            data.push_back(characterIn(set == Set::A ? Set::B : Set::A, values[i]));
        } else if (v == code128::CODE_C) {
            set = Set::C;
        } else if (v == code128::CODE_B && set == Set::A) {
            set = Set::B;
        } else {
            return false;
        }
    }
    return true;
}

// The data of the automatic encoders: bytes 0..127, the first 254 of them.
inline std::string filteredAuto(std::string_view data) {
    std::string t;
    for (char c : data)
        if (static_cast<unsigned char>(c) < 128 && t.size() < code128::MAX_DATA_AB) t.push_back(c);
    return t;
}

// The values, start included, that the automatic code-set rules give for data
// (bytes 0..127 and FNC1 markers) in a symbol that starts in set B: each run of
// 8 or more digits in set C, its even part from its first digit, closed by Code
// B; a control character as Shift and its set A character; FNC1 as itself.
inline std::vector<int> autoValuesFromB(std::string_view s) {
    std::vector<int> values{code128::START_B};
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t run = 0;
        while (i + run < s.size() && s[i + run] >= '0' && s[i + run] <= '9') ++run;
        if (run >= 8) {
            run -= run % 2;
            values.push_back(code128::CODE_C);
            for (std::size_t k = i; k < i + run; k += 2) values.push_back((s[k] - '0') * 10 + (s[k + 1] - '0'));
            values.push_back(code128::CODE_B);
            i += run;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (s[i] == DECODED_FNC1) {
            values.push_back(code128::FNC1);
        } else if (c < 32) {
            values.push_back(code128::SHIFT);
            values.push_back(c + 64);
        } else {
            values.push_back(c - 32);
        }
        ++i;
    }
    return values;
}

// The symbol's values without check and stop.
inline std::vector<int> withoutCheckAndStop(const Symbol& symbol) {
    std::vector<int> values = code128Values(symbol.codePoints);
    values.resize(values.size() - 2);
    return values;
}

}  // namespace stavewise::fuzz
