// Code39.h: Code 39. Option: modulo-43 check character (on only when exactly
// 1). Text: the font string itself, asterisks and check character included.
#pragma once

#include <string>
#include <string_view>

#include "common/AppendBuffer.h"

namespace stavewise {

// The character table is the family's constexpr code39::CHARACTERS; nothing is
// built per object.
class Code39 {
public:
    Code39(std::string data, int checkDigit);
    std::string encode();
    void append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const;  // encode(), appending
    std::string getHumanReadableText() const;
    std::string filterInput(std::string data) const;
    int getCode39Value(char c) const;
    std::string generateCheckDigit(std::string filtered) const;

private:
    std::string data_;
    std::string humanReadableText_;
    int checkDigit_;
};

}  // namespace stavewise
