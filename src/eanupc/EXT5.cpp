#include "eanupc/EXT5.h"

#include <cstddef>

#include "common/UnicodeToUTF8.h"

namespace stavewise {

EXT5::EXT5(std::string data) : data_(std::move(data)), parity_(eanupc::EXT5_PARITY) {}

std::string EXT5::encode() {
    humanReadableText_ = eanupc::fittedDigits(data_, 5);

    const int k = eanupc::addOnChecksum(humanReadableText_);
    std::string out;
    out.reserve(10);  // "<" and five digits with four "+" between them
    eanupc::appendAddOn(out, humanReadableText_, parity_[static_cast<std::size_t>(k)]);
    return out;
}

std::string EXT5::getHumanReadableText() const { return humanReadableText_; }

std::string EXT5::filterInput(std::string data) const { return eanupc::filterDigits(std::move(data)); }

std::string EXT5::UnicodeToUTF8(unsigned int codePoint) const { return stavewise::UnicodeToUTF8(codePoint); }

}  // namespace stavewise
