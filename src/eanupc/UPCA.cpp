#include "eanupc/UPCA.h"

#include "common/Option.h"
#include "common/UnicodeToUTF8.h"
#include "eanupc/EanUpcCommon.h"

namespace stavewise {

UPCA::UPCA(std::string data, int extendedStyle) : data_(std::move(data)), extendedStyle_(extendedStyle) {}

std::string UPCA::encode() {
    humanReadableText_ = eanupc::fittedDigits(data_, 11);
    humanReadableText_.push_back(generateCheckDigit(humanReadableText_));

    std::string out;
    if (optionOn(extendedStyle_))
        eanupc::appendUpcaExtended(out, humanReadableText_);
    else  // a UPC-A symbol is the EAN-13 symbol of the same number with first digit 0
        eanupc::appendEan13(out, '0', humanReadableText_, eanupc::EAN13_PARITY, /*extended=*/false);
    return out;
}

std::string UPCA::getHumanReadableText() const { return humanReadableText_; }

std::string UPCA::filterInput(std::string data) const { return eanupc::filterDigits(std::move(data)); }

char UPCA::generateCheckDigit(std::string digits) const {
    return eanupc::checkDigit(digits, eanupc::UPCA_FIRST_WEIGHT);
}

std::string UPCA::UnicodeToUTF8(unsigned int codePoint) const { return stavewise::UnicodeToUTF8(codePoint); }

}  // namespace stavewise
