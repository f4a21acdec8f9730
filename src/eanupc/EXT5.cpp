/*
 * Fits the data to five digits, writes them to the text and draws them in the sets of the parity
 * row their checksum selects.
 */
#include "eanupc/EXT5.h"

#include <cstddef>

#include "common/UnicodeToUTF8.h"
#include "eanupc/EanUpcCommon.h"

namespace stavewise {

using eanupc::EXT5_DIGITS;

EXT5::EXT5(std::string data) : data_(std::move(data)), parity_(eanupc::EXT5_PARITY) {}

std::string EXT5::encode() {
    return encodeThroughAppend(*this, data_, humanReadableText_);
}

void EXT5::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    const eanupc::Number number = eanupc::fittedNumber<EXT5_DIGITS>(data);
    eanupc::appendNumber<EXT5_DIGITS>(text, number);
    // The checksum is carried by the parity alone and never written as a digit. For 52495 it is 3
    // * 14 + 9 * 11 = 141, so row 1.
    eanupc::appendAddOn(font, number, parity_[eanupc::addOnChecksum(number)]);
}

std::string EXT5::getHumanReadableText() const { return humanReadableText_; }

std::string EXT5::filterInput(std::string data) const { return eanupc::filterDigits(std::move(data)); }

std::string EXT5::UnicodeToUTF8(unsigned int codePoint) const { return stavewise::UnicodeToUTF8(codePoint); }

}  // namespace stavewise
