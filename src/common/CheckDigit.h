// CheckDigit.h: the last step of every modulo-10 check digit (EAN/UPC, GS1
// DataBar, 2 of 5, Modified Plessey, POSTNET): the digit that brings a
// weighted sum up to the next multiple of 10.
#pragma once

#include <array>
#include <cstddef>

namespace stavewise {

// '0' for a multiple of 10 itself.
constexpr char complementDigit(long long sum) { return static_cast<char>('0' + (10 - sum % 10) % 10); }

// The same for every sum below 256, for the encoders that add a number's
// weighted digits up into one byte of a word.
inline constexpr std::array<char, 256> COMPLEMENT_DIGITS = [] {
    std::array<char, 256> table{};
    for (std::size_t sum = 0; sum < table.size(); ++sum) table[sum] = complementDigit(static_cast<long long>(sum));
    return table;
}();

}  // namespace stavewise
