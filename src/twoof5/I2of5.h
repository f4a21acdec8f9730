// I2of5.h: Interleaved 2 of 5. Option: check digit (on only when exactly 1).
// Text: the digits drawn, with the leading "0" and the check digit.
#pragma once

#include <string>
#include <string_view>

#include "common/AppendBuffer.h"

namespace stavewise {

class I2of5 {
public:
    I2of5(std::string data, int checkDigit);
    std::string encode();
    void append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const;  // encode(), appending
    std::string getHumanReadableText() const;
    std::string filterInput(std::string data) const;
    char generateCheckDigit(std::string digits) const;
    int getI2of5Character(int pairValue) const;
    std::string UnicodeToUTF8(unsigned int codePoint) const;

private:
    std::string data_;
    std::string humanReadableText_;
    int checkDigit_;
};

}  // namespace stavewise
