#include "eanupc/EXT2.h"

#include <cstddef>

namespace stavewise {

EXT2::EXT2(std::string data) : data_(std::move(data)), parity_(eanupc::EXT2_PARITY) {}

std::string EXT2::encode() {
    humanReadableText_ = eanupc::fittedDigits(data_, 2);

    // The parity row is the two-digit value modulo 4.
    const int value = 10 * eanupc::digitValue(humanReadableText_[0]) + eanupc::digitValue(humanReadableText_[1]);
    std::string out;
    out.reserve(4);  // "<", digit, "+", digit
    eanupc::appendAddOn(out, humanReadableText_, parity_[static_cast<std::size_t>(value % 4)]);
    return out;
}

std::string EXT2::getHumanReadableText() const { return humanReadableText_; }

std::string EXT2::filterInput(std::string data) const { return eanupc::filterDigits(std::move(data)); }

}  // namespace stavewise
