// Industrial2of5.h: Industrial 2 of 5, one symbol character per digit. Option:
// check digit (on only when exactly 1). Text: the digits drawn, check digit
// included.
#pragma once

#include <string>
#include <string_view>

#include "common/AppendBuffer.h"

namespace stavewise {

class Industrial2of5 {
public:
    Industrial2of5(std::string data, int checkDigit);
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
