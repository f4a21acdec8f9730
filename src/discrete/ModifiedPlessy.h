// ModifiedPlessy.h: Modified Plessey (the keyword keeps the spelling
// "Plessy"). Option: modulo-10 check digit (on only when exactly 1). Text: the
// digits with the check digit, without the "{" "}" frame.
#pragma once

#include <string>
#include <string_view>

#include "common/AppendBuffer.h"

namespace stavewise {

class ModifiedPlessy {
public:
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
