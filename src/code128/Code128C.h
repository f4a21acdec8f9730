// Code128C.h: Code 128 in code set C only (digit pairs). No options. Text: the
// digits encoded, with the leading "0" an odd count receives.
#pragma once

#include <string>
#include <string_view>

#include "common/AppendBuffer.h"

namespace stavewise {

class Code128C {
public:
    explicit Code128C(std::string data);
    std::string encode();
    void append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const;  // encode(), appending
    std::string getHumanReadableText() const;
    std::string filterInput(std::string data) const;
    int getCode128CCharacter(int value) const;
    int generateCheckDigit(std::string evenDigits) const;
    std::string UnicodeToUTF8(unsigned int codePoint) const;

private:
    std::string data_;
    std::string humanReadableText_;
};

}  // namespace stavewise
