/*
 * Fits the data to seven digits, adds the check digit and appends the eight digits to the text and
 * their glyphs to the font.
 */
#include "eanupc/EAN8.h"

#include "common/UnicodeToUTF8.h"
#include "eanupc/EanUpcCommon.h"

namespace stavewise {

using eanupc::EAN8_DIGITS;

EAN8::EAN8(std::string data, int extendedStyle) : data_(std::move(data)), extendedStyle_(extendedStyle) {}

std::string EAN8::encode() {
    return encodeThroughAppend(*this, data_, humanReadableText_);
}

void EAN8::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    // Short data is filled from the left: "123" becomes 0000123, whose weighted sum 3 + 2 + 9 = 14
    // gives check digit 6 and the text 00001236.
    const eanupc::Number seven = eanupc::fittedNumber<EAN8_DIGITS>(data);
    const eanupc::Number number = eanupc::withDigit<EAN8_DIGITS>(seven, eanupc::checkCharacter<EAN8_DIGITS>(seven));
    eanupc::appendNumber<EAN8_DIGITS + 1>(text, number);
    eanupc::appendEan8(font, number);
}

// Holds what encode() left; calling append() directly does not change it.
std::string EAN8::getHumanReadableText() const { return humanReadableText_; }

std::string EAN8::filterInput(std::string data) const { return eanupc::filterDigits(std::move(data)); }

// Seven digits weighted from the left as 3, 1, 3, ...: the UPC-A rule.
char EAN8::generateCheckDigit(std::string digits) const {
    return eanupc::checkDigit(digits, eanupc::UPCA_FIRST_WEIGHT);
}

std::string EAN8::UnicodeToUTF8(unsigned int codePoint) const { return stavewise::UnicodeToUTF8(codePoint); }

}  // namespace stavewise
