// Code128B.h: Code 128 in code set B only. No options. Text: the data as drawn
// (DEL shows as the glyph of value 95).
#pragma once

#include <string>
#include <string_view>

#include "common/AppendBuffer.h"

namespace stavewise {

class Code128B {
public:
    explicit Code128B(std::string data);
    std::string encode();
    void append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const;  // encode(), appending
    std::string getHumanReadableText() const;
    std::string filterInput(std::string data) const;
    int getCode128BValue(int c) const;
    int getCode128BCharacter(int value) const;
    int generateCheckDigit(std::string filtered) const;
    std::string UnicodeToUTF8(unsigned int codePoint) const;

private:
    std::string data_;
    std::string humanReadableText_;
};

}  // namespace stavewise
