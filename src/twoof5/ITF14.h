// ITF14.h: ITF-14, Interleaved 2 of 5 with bearer bars. Options: check digit
// and bearer-bar rectangle (each on only when exactly 1; off means top and
// bottom bars). Text: the digits drawn, with the leading "0" and check digit.
// Any digit count is encoded; fourteen is not enforced.
#pragma once

#include <string>
#include <string_view>

#include "common/AppendBuffer.h"

namespace stavewise {

class ITF14 {
public:
    ITF14(std::string data, int checkDigit, int bearerRectangle);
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
    int bearerRectangle_;
};

}  // namespace stavewise
