#include "eanupc/UPCA.h"

#include "common/Option.h"
#include "common/UnicodeToUTF8.h"
#include "eanupc/EanUpcCommon.h"

namespace stavewise {

UPCA::UPCA(std::string data, int extendedStyle) : data_(std::move(data)), extendedStyle_(extendedStyle) {}

std::string UPCA::encode() {
    return encodeThroughAppend(*this, data_, humanReadableText_);
}

void UPCA::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    char digits[12];
    eanupc::fittedDigits(data, 11, digits);
    digits[11] = eanupc::checkDigit(std::string_view(digits, 11), eanupc::UPCA_FIRST_WEIGHT);
    const std::string_view s(digits, 12);
    text.append(s);
    if (optionOn(extendedStyle_))
        eanupc::appendUpcaExtended(font, s);
    else  // a UPC-A symbol is the EAN-13 symbol of the same number with first digit 0
        eanupc::appendEan13(font, '0', s, eanupc::EAN13_PARITY, /*extended=*/false);
}

std::string UPCA::getHumanReadableText() const { return humanReadableText_; }

std::string UPCA::filterInput(std::string data) const { return eanupc::filterDigits(std::move(data)); }

char UPCA::generateCheckDigit(std::string digits) const {
    return eanupc::checkDigit(digits, eanupc::UPCA_FIRST_WEIGHT);
}

std::string UPCA::UnicodeToUTF8(unsigned int codePoint) const { return stavewise::UnicodeToUTF8(codePoint); }

}  // namespace stavewise
