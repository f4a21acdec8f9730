// TwoOfFiveCommon.h: what the two-of-five encoders share: the digit filter,
// the modulo-10 check digit, the digit-pair characters of Interleaved 2 of 5
// and the whole interleaved encoding, framed by a start/stop pair.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/AppendBuffer.h"

namespace stavewise::twoof5 {

// Longest digit string a symbol carries. An interleaved symbol may grow to 256
// digits with the leading "0" or check digit, which is still 128 pairs.
inline constexpr std::size_t MAX_DIGITS = 255;

// Industrial 2 of 5's check digit takes the last of those places rather than
// growing the symbol.
constexpr std::size_t industrialDataLimit(bool withCheckDigit) { return withCheckDigit ? MAX_DIGITS - 1 : MAX_DIGITS; }

// Start and stop glyphs of a symbol (all ASCII, so each is one byte).
struct Frame {
    char start;
    char stop;
};

// Interleaved 2 of 5 and Industrial 2 of 5; also ITF-14 with bearer bars at
// the top and bottom only.
inline constexpr Frame PLAIN_FRAME{'{', '}'};
// ITF-14 with a bearer-bar rectangle around the symbol.
inline constexpr Frame BEARER_RECTANGLE_FRAME{'|', '~'};

// Font code point of a digit pair 00..99. Pairs 00..90 sit on ASCII 32..122;
// 91..99 jump to 191..199, past the start/stop glyphs "{|}~" and DEL and the
// C1 controls a font cannot use. -1 for a value no pair has.
constexpr int pairCharacter(int pairValue) {
    if (pairValue >= 0 && pairValue <= 90) return pairValue + 32;
    if (pairValue >= 91 && pairValue <= 99) return pairValue + 100;
    return -1;
}

// Modulo-10 check digit with weights 3, 1, 3, ... from the last digit (the
// USS Interleaved 2 of 5 / GS1 rule), as '0'..'9'. Weighting from the right
// means a leading "0" never changes it.
char checkDigit(std::string_view digits);

// The whole interleaved encoding: at most MAX_DIGITS digits of data, the check
// digit when asked, a leading "0" when the count is odd (pairs need an even
// count), then start, one pair character per two digits, stop, appended to
// font. The digit string drawn is appended to text.
void appendInterleavedSymbol(std::string_view data, bool withCheckDigit, Frame frame, AppendBuffer& font,
                             AppendBuffer& text);

}  // namespace stavewise::twoof5
