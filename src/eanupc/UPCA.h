// UPCA.h: UPC-A. Option: extended style (on only when exactly 1: the first and
// check digits are printed outside the guards and drawn inside them in their
// own sets). Text: the 12 digits.
#pragma once

#include <string>
#include <string_view>

#include "common/AppendBuffer.h"

namespace stavewise {

class UPCA {
public:
    UPCA(std::string data, int extendedStyle);
    std::string encode();
    void append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const;  // encode(), appending
    std::string getHumanReadableText() const;
    std::string filterInput(std::string data) const;
    char generateCheckDigit(std::string digits) const;
    std::string UnicodeToUTF8(unsigned int codePoint) const;

private:
    std::string data_;
    std::string humanReadableText_;
    int extendedStyle_;
};

}  // namespace stavewise
