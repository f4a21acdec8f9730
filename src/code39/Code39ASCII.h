// Code39ASCII.h: Code 39 Full ASCII. Option: modulo-43 check character over the
// mapped characters (on only when exactly 1). Text: "*", the data as given, the
// check character, "*".
#pragma once

#include <string>
#include <string_view>

#include "common/AppendBuffer.h"

namespace stavewise {

// The character and full ASCII tables are the family's constexpr
// code39::CHARACTERS and code39::FULL_ASCII; nothing is built per object.
class Code39ASCII {
public:
    Code39ASCII(std::string data, int checkDigit);
    std::string encode();
    void append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const;  // encode(), appending
    std::string getHumanReadableText() const;
    std::string filterInput(std::string data) const;
    std::string getCode39ASCIIMappedString(std::string ascii) const;
    int getCode39Value(char c) const;
    std::string generateCheckDigit(std::string mapped) const;

private:
    std::string data_;
    std::string humanReadableText_;
    int checkDigit_;
};

}  // namespace stavewise
