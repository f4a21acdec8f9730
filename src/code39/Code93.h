// Code93.h: Code 93 with full ASCII. Option: the two modulo-47 check characters
// (on only when exactly 1). Text: "*", the data as given, the check characters
// spelled out, "*".
#pragma once

#include <string>
#include <string_view>

#include "common/AppendBuffer.h"

namespace stavewise {

// The value, character and translation tables are the family's constexpr data
// in Code39Common.h; nothing is built per object.
class Code93 {
public:
    Code93(std::string data, int checkDigit);
    std::string encode();
    void append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const;  // encode(), appending
    std::string getHumanReadableText() const;
    std::string filterInput(std::string data) const;
    std::string translate_Code93(int code) const;
    int getCode93Value(int codePoint) const;
    int getCode93Character(int value) const;
    std::string generateCheckDigit(std::string ascii) const;
    std::string UnicodeToUTF8(unsigned int codePoint) const;

private:
    std::string data_;
    std::string humanReadableText_;
    int checkDigit_;
};

}  // namespace stavewise
