// EAN8.h: EAN-8. Option: extended style, accepted and stored; EAN-8 has no
// extended layout, so every value gives the same symbol. Text: the 8 digits.
#pragma once

#include <string>
#include <string_view>

#include "common/AppendBuffer.h"

namespace stavewise {

class EAN8 {
public:
    EAN8(std::string data, int extendedStyle);
    std::string encode();
    void append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const;  // encode(), appending
    std::string getHumanReadableText() const;
    std::string filterInput(std::string data) const;
    char generateCheckDigit(std::string digits) const;
    std::string UnicodeToUTF8(unsigned int codePoint) const;

private:
    std::string data_;
    std::string humanReadableText_;
    [[maybe_unused]] int extendedStyle_;  // kept so the command line treats EAN-8 like its siblings
};

}  // namespace stavewise
