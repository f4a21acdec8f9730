/*
 * Writes digits that are already filtered, cut and closed by their check digit: bare to the text,
 * framed to the font.
 */
#include "discrete/DiscreteCommon.h"

#include <algorithm>

#include "common/AppendBuffer.h"

namespace stavewise::discrete {

void appendDigits(std::string_view digits, AppendBuffer& font, AppendBuffer& text) {
    text.append(digits);
    // The two extra places hold START and STOP.
    char* p = font.extend(digits.size() + 2);
    *p++ = START;
    p = std::copy(digits.begin(), digits.end(), p);
    *p++ = STOP;
    font.commit(p);
}

}  // namespace stavewise::discrete
