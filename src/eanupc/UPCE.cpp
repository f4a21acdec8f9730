#include "eanupc/UPCE.h"

#include <cstddef>

#include "common/Option.h"
#include "common/UnicodeToUTF8.h"
#include "eanupc/EanUpcCommon.h"

namespace stavewise {

using eanupc::UPCA_DIGITS;
using eanupc::UPCE_DIGITS;

namespace {
// No input selects number system 1.
constexpr std::size_t NUMBER_SYSTEM = 0;
}  // namespace

UPCE::UPCE(std::string data, int extendedStyle)
    : parity_(eanupc::UPCE_PARITY), data_(std::move(data)), extendedStyle_(extendedStyle) {}

std::string UPCE::encode() {
    return encodeThroughAppend(*this, data_, humanReadableText_);
}

void UPCE::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    // The check digit belongs to the UPC-A number the six digits stand for.
    const eanupc::Number upca = eanupc::expandUpce(eanupc::fittedNumber<UPCE_DIGITS>(data));
    const char check = eanupc::checkCharacter<UPCA_DIGITS>(upca);
    // The check digit follows the number system and the six digits.
    const eanupc::Number number = eanupc::withDigit<UPCE_DIGITS + 1>(eanupc::compressUpca(upca), check);
    eanupc::appendNumber<UPCE_DIGITS + 2>(text, number);

    const auto& row = parity_[static_cast<std::size_t>(eanupc::digitValue(check))][NUMBER_SYSTEM];
    eanupc::appendUpce(font, number, row, optionOn(extendedStyle_));
}

std::string UPCE::getHumanReadableText() const { return humanReadableText_; }

std::string UPCE::filterInput(std::string data) const { return eanupc::filterDigits(std::move(data)); }

char UPCE::generateCheckDigit(std::string digits) const {
    return eanupc::checkDigit(digits, eanupc::UPCA_FIRST_WEIGHT);
}

std::string UPCE::UnicodeToUTF8(unsigned int codePoint) const { return stavewise::UnicodeToUTF8(codePoint); }

}  // namespace stavewise
