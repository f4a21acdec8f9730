// Code128Properties.h: what any Code 128 font string must satisfy, whatever
// chose its code sets (the fixed-set, automatic and GS1-128 encoders).
#pragma once

#include <string>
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

}  // namespace stavewise::fuzz
