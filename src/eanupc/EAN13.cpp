#include "eanupc/EAN13.h"

#include <string_view>

#include "common/Option.h"
#include "common/UnicodeToUTF8.h"

namespace stavewise {

EAN13::EAN13(std::string data, int extendedStyle)
    : data_(std::move(data)), extendedStyle_(extendedStyle), parity_(eanupc::EAN13_PARITY) {}

std::string EAN13::encode() {
    humanReadableText_ = eanupc::fittedDigits(data_, 12);
    humanReadableText_.push_back(generateCheckDigit(humanReadableText_));

    const std::string_view s = humanReadableText_;
    std::string out;
    eanupc::appendEan13(out, s[0], s.substr(1), parity_, optionOn(extendedStyle_));
    return out;
}

std::string EAN13::getHumanReadableText() const { return humanReadableText_; }

std::string EAN13::filterInput(std::string data) const { return eanupc::filterDigits(std::move(data)); }

char EAN13::generateCheckDigit(std::string digits) const {
    return eanupc::checkDigit(digits, eanupc::EAN13_FIRST_WEIGHT);
}

std::string EAN13::UnicodeToUTF8(unsigned int codePoint) const { return stavewise::UnicodeToUTF8(codePoint); }

}  // namespace stavewise
