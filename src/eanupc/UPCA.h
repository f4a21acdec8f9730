// UPCA.h: UPC-A. Option: extended style (on only when exactly 1: the first and
// check digits are printed outside the guards and drawn inside them in their
// own sets). Text: the 12 digits.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/AppendBuffer.h"
#include "common/Filter.h"
#include "common/KeptPrefix.h"
#include "eanupc/EanUpcCommon.h"

namespace stavewise {

class UPCA {
public:
    static constexpr std::size_t DIGITS = 11;  // the digits the encoder fits the data to
    // DIGITS + 1: data may give the check digit too.
    static constexpr auto KEPT_PREFIX = keptPrefix(isDigit, DIGITS + 1);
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
