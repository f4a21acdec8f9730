// DiscreteCommon.h: what Modified Plessey and POSTNET share: digits drawn by
// their own ASCII glyphs, cut to a fixed count, closed by a modulo-10 check
// digit and framed by the font's "{" and "}" glyphs.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/AppendBuffer.h"

namespace stavewise::discrete {

inline constexpr char START = '{';
inline constexpr char STOP = '}';

// The digit that brings a sum up to the next multiple of 10 ('0' for a
// multiple of 10 itself).
constexpr char complementDigit(int sum) { return static_cast<char>('0' + (10 - sum % 10) % 10); }

// The digits (and check digit) written to text, and framed by start and stop
// to font.
void appendDigits(std::string_view digits, AppendBuffer& font, AppendBuffer& text);

}  // namespace stavewise::discrete
