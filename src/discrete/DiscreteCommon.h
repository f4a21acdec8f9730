// DiscreteCommon.h: what Modified Plessey and POSTNET share: digits drawn by
// their own ASCII glyphs, cut to a fixed count, closed by a modulo-10 check
// digit and framed by the font's "{" and "}" glyphs. Also each encoder's
// character set and length limit, which batch mode reads too.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "common/AppendBuffer.h"
#include "common/CheckDigit.h"
#include "common/Filter.h"

namespace stavewise::discrete {

// The Codabar character set in value order (ANSI/AIM BC3): digits, the
// start/stop letters A-D, then - . $ / + :. The font draws each with the glyph
// of the same ASCII character. Upper case only: the fonts have no glyphs for
// "a"-"d".
inline constexpr std::string_view CODABAR_CHARACTERS = "0123456789ABCD-.$/+:";
static_assert(CODABAR_CHARACTERS.size() == 20);

// Byte to value, -1 outside the set, so that filtering needs no search.
inline constexpr std::array<signed char, 256> CODABAR_VALUES = positionTable(CODABAR_CHARACTERS);

inline constexpr auto inCodabarSet = [](unsigned char c) { return CODABAR_VALUES[c] >= 0; };

// Longest data a Codabar symbol carries.
inline constexpr std::size_t CODABAR_MAX_CHARACTERS = 255;
// Sixteen digits fit between the Modified Plessey frame glyphs; with the check
// digit on, the data gives up the last place to it.
inline constexpr std::size_t PLESSEY_MAX_DIGITS = 16;
constexpr std::size_t plesseyDataLimit(bool withCheckDigit) {
    return withCheckDigit ? PLESSEY_MAX_DIGITS - 1 : PLESSEY_MAX_DIGITS;
}
// ZIP+4 plus the two delivery-point digits: the longest POSTNET data.
inline constexpr std::size_t POSTNET_MAX_DIGITS = 11;

inline constexpr char START = '{';
inline constexpr char STOP = '}';

// The digits (and check digit) written to text, and framed by start and stop
// to font.
void appendDigits(std::string_view digits, AppendBuffer& font, AppendBuffer& text);

}  // namespace stavewise::discrete
