// Code128A.h: Code 128 in code set A only. No options. Text: the data as drawn.
#pragma once

#include <string>
#include <string_view>

#include "common/AppendBuffer.h"

namespace stavewise {

class Code128A {
public:
    explicit Code128A(std::string data);
    std::string encode();
    void append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const;  // encode(), appending
    std::string getHumanReadableText() const;
    std::string filterInput(std::string data) const;
    int getCode128AValue(int c) const;
    int getCode128ACharacter(int value) const;
    int translateCharacter(int c) const;
    int generateCheckDigit(std::string filtered) const;
    std::string UnicodeToUTF8(unsigned int codePoint) const;

private:
    std::string data_;
    std::string humanReadableText_;
};

}  // namespace stavewise
