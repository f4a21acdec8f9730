// Code128C.h: Code 128 in code set C only (digit pairs). No options. Text: the
// digits encoded, with the leading "0" an odd count receives.
#pragma once

#include <string>
#include <string_view>

#include "code128/Code128Common.h"
#include "common/AppendBuffer.h"
#include "common/Filter.h"
#include "common/KeptPrefix.h"

namespace stavewise {

class Code128C {
public:
    static constexpr auto KEPT_PREFIX = keptPrefix(isDigit, code128::MAX_DIGITS_C);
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
