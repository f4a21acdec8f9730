// CodePoints.h: font strings written as the code points a symbology defines.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "common/UnicodeToUTF8.h"

namespace stavewise::test {

inline std::string fromCodePoints(std::initializer_list<unsigned> codePoints) {
    std::string out;
    for (unsigned p : codePoints) appendUTF8(out, p);
    return out;
}

inline std::string fromCodePoints(const std::vector<unsigned>& codePoints) {
    std::string out;
    for (unsigned p : codePoints) appendUTF8(out, p);
    return out;
}

}  // namespace stavewise::test
