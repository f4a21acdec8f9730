/*
 * Fits the data to two digits, writes them to the text and draws them in the sets of the parity
 * row their value selects.
 */
#include "eanupc/EXT2.h"

#include <cstddef>

#include "eanupc/EanUpcCommon.h"

namespace stavewise {

using eanupc::EXT2_DIGITS;

EXT2::EXT2(std::string data) : data_(std::move(data)), parity_(eanupc::EXT2_PARITY) {}

std::string EXT2::encode() {
    return encodeThroughAppend(*this, data_, humanReadableText_);
}

void EXT2::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    const eanupc::Number number = eanupc::fittedNumber<EXT2_DIGITS>(data);
    eanupc::appendNumber<EXT2_DIGITS>(text, number);
    // The parity row is the two-digit value modulo 4.
    const std::size_t tens = eanupc::byteOf(number.lo, 0) - std::size_t{'0'};
    // Fitting leaves '0' to '9' in both bytes, so neither unsigned subtraction can wrap.
    const std::size_t units = eanupc::byteOf(number.lo, 1) - std::size_t{'0'};
    // For 53 the row is 53 % 4 = 1.
    eanupc::appendAddOn(font, number, parity_[(10 * tens + units) % 4]);
}

std::string EXT2::getHumanReadableText() const { return humanReadableText_; }

std::string EXT2::filterInput(std::string data) const { return eanupc::filterDigits(std::move(data)); }

}  // namespace stavewise
