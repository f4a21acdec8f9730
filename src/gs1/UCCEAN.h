// UCCEAN.h: GS1-128, Code 128 with FNC1 from bracketed application identifiers.
// Option: strict GS1 separators (any non-zero value is on). Text: each "(AI)"
// with its data, or the data itself when it holds no bracket pair.
#pragma once

#include <string>
#include <string_view>

#include "common/AppendBuffer.h"

namespace stavewise {

class UCCEAN {
public:
    UCCEAN(std::string data, int strict);
    std::string encode();
    void append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const;  // encode(), appending
    std::string getHumanReadableText() const;
    std::string filterInput(std::string data) const;
    std::string replaceUCCEAN(std::string data, int marker, int strict) const;
    std::string replaceUCCEANText(std::string data, int marker, int strict) const;
    bool detectAllNumbers(std::string_view normalised) const;
    std::string addShift(std::string s) const;
    int ScanAhead_8orMore_Numbers(std::string s, int position) const;
    std::string OptimizeNumbers(std::string s, int position, std::string accumulated, int count) const;
    std::string getAutoSwitchingAB(std::string shifted) const;
    int generateCheckDigit_Code128ABAuto(std::string shifted) const;
    int generateCheckDigit_Code128CAuto(std::string normalised) const;
    int getCode128ABValueAuto(int c) const;
    int getCode128ABCharacterAuto(int value) const;
    int getCode128CCharacterAuto(int value) const;
    std::string UnicodeToUTF8(unsigned int codePoint) const;

private:
    bool strictOn() const;

    std::string data_;
    std::string humanReadableText_;
    int strict_;
};

}  // namespace stavewise
