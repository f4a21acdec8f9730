/*
 * Fits the data to twelve digits, adds the check digit and appends all thirteen to the text and
 * their glyphs to the font.
 */
#include "eanupc/EAN13.h"

#include <string_view>

#include "common/Option.h"
#include "common/UnicodeToUTF8.h"
#include "eanupc/EanUpcCommon.h"

namespace stavewise {

using eanupc::EAN13_DIGITS;

EAN13::EAN13(std::string data, int extendedStyle)
    : data_(std::move(data)), extendedStyle_(extendedStyle), parity_(eanupc::EAN13_PARITY) {}

std::string EAN13::encode() {
    return encodeThroughAppend(*this, data_, humanReadableText_);
}

void EAN13::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    const eanupc::Number twelve = eanupc::fittedNumber<EAN13_DIGITS>(data);
    // The check digit goes into the thirteenth byte, which must still be zero because it is merged
    // in by "or". For 400638133393 the weighted sum is 89, so the digit is 1.
    const eanupc::Number number = eanupc::withDigit<EAN13_DIGITS>(twelve, eanupc::checkCharacter<EAN13_DIGITS>(twelve));
    eanupc::appendNumber<EAN13_DIGITS + 1>(text, number);
    eanupc::appendEan13(font, number, parity_, optionOn(extendedStyle_));
}

std::string EAN13::getHumanReadableText() const { return humanReadableText_; }

std::string EAN13::filterInput(std::string data) const { return eanupc::filterDigits(std::move(data)); }

char EAN13::generateCheckDigit(std::string digits) const {
    // Weights run from the left and the string is not fitted first, so the last digit weighs 3
    // only when the count is even, as with twelve.
    return eanupc::checkDigit(digits, eanupc::EAN13_FIRST_WEIGHT);
}

std::string EAN13::UnicodeToUTF8(unsigned int codePoint) const { return stavewise::UnicodeToUTF8(codePoint); }

}  // namespace stavewise
