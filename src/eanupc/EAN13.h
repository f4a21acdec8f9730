// EAN13.h: EAN-13. Option: extended style (on only when exactly 1: the first
// digit is printed before the left guard). Text: the 13 digits.
#pragma once

#include <string>
#include <string_view>

#include "common/AppendBuffer.h"
#include "eanupc/EanUpcParity.h"

namespace stavewise {

class EAN13 {
public:
    EAN13(std::string data, int extendedStyle);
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
    const eanupc::Ean13Parity& parity_;
};

}  // namespace stavewise
