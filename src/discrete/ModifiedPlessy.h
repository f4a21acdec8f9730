// ModifiedPlessy.h: Modified Plessey (the keyword keeps the spelling
// "Plessy"). Option: modulo-10 check digit (on only when exactly 1). Text: the
// digits with the check digit, without the "{" "}" frame.
#pragma once

#include <string>
#include <string_view>

#include "common/AppendBuffer.h"
#include "common/Filter.h"
#include "common/KeptPrefix.h"
#include "discrete/DiscreteCommon.h"

namespace stavewise {

class ModifiedPlessy {
public:
    static constexpr auto KEPT_PREFIX = keptPrefix(isDigit, discrete::PLESSEY_MAX_DIGITS);
    ModifiedPlessy(std::string data, int checkDigit);
    std::string encode();
    void append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const;  // encode(), appending
    std::string getHumanReadableText() const;
    std::string filterInput(std::string data) const;
    char generateCheckDigit(std::string digits) const;

private:
    std::string data_;
    std::string humanReadableText_;
    int checkDigit_;
};

}  // namespace stavewise
