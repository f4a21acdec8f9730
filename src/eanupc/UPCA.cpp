/*
 * Fits data to eleven digits, adds the check digit and appends the twelve as text and as a font
 * string. encode() goes through append() with the stored data, and getHumanReadableText() is empty
 * before that call. append() reads no member but the style option, so one object can serve many
 * records.
 */
#include "eanupc/UPCA.h"

#include "common/Option.h"
#include "common/UnicodeToUTF8.h"
#include "eanupc/EanUpcCommon.h"

namespace stavewise {

using eanupc::UPCA_DIGITS;

UPCA::UPCA(std::string data, int extendedStyle) : data_(std::move(data)), extendedStyle_(extendedStyle) {}

std::string UPCA::encode() {
    return encodeThroughAppend(*this, data_, humanReadableText_);
}

void UPCA::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    const eanupc::Number eleven = eanupc::fittedNumber<UPCA_DIGITS>(data);
    // For 03600029145 the check digit is 2, so the text is 036000291452.
    const eanupc::Number number = eanupc::withDigit<UPCA_DIGITS>(eleven, eanupc::checkCharacter<UPCA_DIGITS>(eleven));
    eanupc::appendNumber<UPCA_DIGITS + 1>(text, number);
    if (optionOn(extendedStyle_))
        eanupc::appendUpcaExtended(font, number);
    else  // a UPC-A symbol is the EAN-13 symbol of the same number with first digit 0
        eanupc::appendEan13(font, eanupc::withLeadingZero(number), eanupc::EAN13_PARITY, /*extended=*/false);
}

std::string UPCA::getHumanReadableText() const { return humanReadableText_; }

std::string UPCA::filterInput(std::string data) const { return eanupc::filterDigits(std::move(data)); }

// The digits are summed as given, not fitted to eleven first.
char UPCA::generateCheckDigit(std::string digits) const {
    return eanupc::checkDigit(digits, eanupc::UPCA_FIRST_WEIGHT);
}

std::string UPCA::UnicodeToUTF8(unsigned int codePoint) const { return stavewise::UnicodeToUTF8(codePoint); }

}  // namespace stavewise
