#include "discrete/DiscreteCommon.h"

namespace stavewise::discrete {

std::string keepDigits(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 1);  // room for the check digit
    for (char c : s)
        if (isDigit(static_cast<unsigned char>(c))) out.push_back(c);
    return out;
}

std::string framed(std::string_view digits) {
    std::string symbol;
    symbol.reserve(digits.size() + 2);
    symbol.push_back(START);
    symbol.append(digits);
    symbol.push_back(STOP);
    return symbol;
}

}  // namespace stavewise::discrete
