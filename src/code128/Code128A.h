// Code128A.h: Code 128 in code set A only. No options. Text: the data as drawn.
#pragma once

#include <string>
#include <string_view>

#include "code128/Code128Common.h"
#include "common/AppendBuffer.h"
#include "common/Filter.h"
#include "common/KeptPrefix.h"

namespace stavewise {

class Code128A {
public:
    static constexpr auto KEPT_PREFIX = keptPrefix(code128::inSetA, code128::MAX_DATA_AB);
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
