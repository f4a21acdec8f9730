#include "discrete/DiscreteCommon.h"

#include <algorithm>

#include "common/AppendBuffer.h"

namespace stavewise::discrete {

void appendDigits(std::string_view digits, std::string& font, std::string& text) {
    text.append(digits);
    char* p = extend(font, digits.size() + 2);
    *p++ = START;
    p = std::copy(digits.begin(), digits.end(), p);
    *p++ = STOP;
    trimTo(font, p);
}

}  // namespace stavewise::discrete
