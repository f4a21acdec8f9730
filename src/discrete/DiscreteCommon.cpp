#include "discrete/DiscreteCommon.h"

namespace stavewise::discrete {

std::string framed(std::string_view digits) {
    std::string symbol;
    symbol.reserve(digits.size() + 2);
    symbol.push_back(START);
    symbol.append(digits);
    symbol.push_back(STOP);
    return symbol;
}

}  // namespace stavewise::discrete
