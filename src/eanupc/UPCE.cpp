#include "eanupc/UPCE.h"

#include <cstddef>

#include "common/Option.h"
#include "common/UnicodeToUTF8.h"

namespace stavewise {

namespace {
// No input selects number system 1.
constexpr std::size_t NUMBER_SYSTEM = 0;
}  // namespace

UPCE::UPCE(std::string data, int extendedStyle)
    : parity_(eanupc::UPCE_PARITY), data_(std::move(data)), extendedStyle_(extendedStyle) {}

std::string UPCE::encode() {
    // The check digit belongs to the UPC-A number the six digits stand for.
    const std::string upca = eanupc::expandUpce(eanupc::fittedDigits(data_, 6));
    const char check = generateCheckDigit(upca);
    humanReadableText_ = eanupc::compressUpca(upca);
    humanReadableText_.push_back(check);

    const auto& row = parity_[static_cast<std::size_t>(eanupc::digitValue(check))][NUMBER_SYSTEM];
    std::string out;
    eanupc::appendUpce(out, humanReadableText_, row, optionOn(extendedStyle_));
    return out;
}

std::string UPCE::getHumanReadableText() const { return humanReadableText_; }

std::string UPCE::filterInput(std::string data) const { return eanupc::filterDigits(std::move(data)); }

char UPCE::generateCheckDigit(std::string digits) const {
    return eanupc::checkDigit(digits, eanupc::UPCA_FIRST_WEIGHT);
}

std::string UPCE::UnicodeToUTF8(unsigned int codePoint) const { return stavewise::UnicodeToUTF8(codePoint); }

}  // namespace stavewise
