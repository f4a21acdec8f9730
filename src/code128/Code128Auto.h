// Code128Auto.h: Code 128 choosing its code sets (set C for even all-digit data,
// else set B with Shift and set C stretches). No options. Text: the filtered data.
#pragma once

#include <string>
#include <string_view>

#include "common/AppendBuffer.h"

namespace stavewise {

class Code128Auto {
public:
    explicit Code128Auto(std::string data);
    std::string encode();
    void append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const;  // encode(), appending
    // append() for data followed by readable bytes up to at least
    // code128::SHORT_READ from its start, as batch mode's records are; text
    // may be left empty unless withText.
    void appendPadded(std::string_view data, AppendBuffer& font, AppendBuffer& text, bool withText) const;
    std::string getHumanReadableText() const;
    std::string filterInput(std::string data) const;
    int detectAllNumbers(std::string s) const;
    std::string addShift(std::string s) const;
    int ScanAhead_8orMore_Numbers(std::string s, int position) const;
    std::string OptimizeNumbers(std::string s, int position, std::string accumulated, int count) const;
    std::string getAutoSwitchingAB(std::string shifted) const;
    int generateCheckDigit_Code128ABAuto(std::string shifted) const;
    int generateCheckDigit_Code128CAuto(std::string evenDigits) const;
    int getCode128ABValueAuto(int c) const;
    int getCode128ABCharacterAuto(int value) const;
    int getCode128CCharacterAuto(int value) const;
    std::string UnicodeToUTF8(unsigned int codePoint) const;

private:
    std::string data_;
    std::string humanReadableText_;
};

}  // namespace stavewise
