// UPCE.h: UPC-E, number system 0. Option: extended style (on only when exactly
// 1: the number-system and check digits are printed outside the guards).
// Text: 8 digits: 0, the six canonical UPC-E digits, the check digit.
#pragma once

#include <string>
#include <string_view>

#include "common/AppendBuffer.h"
#include "eanupc/EanUpcParity.h"

namespace stavewise {

class UPCE {
public:
    UPCE(std::string data, int extendedStyle);
    std::string encode();
    void append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const;  // encode(), appending
    std::string getHumanReadableText() const;
    std::string filterInput(std::string data) const;
    char generateCheckDigit(std::string digits) const;
    std::string UnicodeToUTF8(unsigned int codePoint) const;

private:
    const eanupc::UpceParity& parity_;
    std::string data_;
    std::string humanReadableText_;
    int extendedStyle_;
};

}  // namespace stavewise
