// DiscreteCommon.h: what Modified Plessey and POSTNET share: digits drawn by
// their own ASCII glyphs, cut to a fixed count, closed by a modulo-10 check
// digit and framed by the font's "{" and "}" glyphs.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/AppendBuffer.h"
#include "common/CheckDigit.h"

namespace stavewise::discrete {

inline constexpr char START = '{';
inline constexpr char STOP = '}';

// The digits (and check digit) written to text, and framed by start and stop
// to font.
void appendDigits(std::string_view digits, AppendBuffer& font, AppendBuffer& text);

}  // namespace stavewise::discrete
