#include "matrix/MicroQR.h"

namespace stavewise {

MicroQR::MicroQR(std::string data, int eccLevel, int version) : data_(std::move(data)) {
    settings_.symbology = matrix::zintcode::MICROQR;
    settings_.inputMode = matrix::zintcode::UNICODE_INPUT;
    settings_.quietZone = 2;
    settings_.utf8Eci = false;  // Micro QR has no ECI
    settings_.option1 = eccLevel == 0 ? -1 : eccLevel;
    settings_.option2 = version;
    if (eccLevel < 0 || eccLevel > 3) options_ = matrix::optionOutOfRange("ECC level", eccLevel, 0, 3);
    else if (version < 0 || version > 4) options_ = matrix::optionOutOfRange("version", version, 0, 4);
}

matrix::Verdict MicroQR::encodeInto(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    return matrix::encodeSymbol(options_, settings_, data, data, font, text);
}

std::string MicroQR::encode() {
    return encodeThroughAppend(*this, data_, humanReadableText_);
}

void MicroQR::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    encodeInto(data, font, text);
}

std::string MicroQR::getHumanReadableText() const { return humanReadableText_; }

matrix::Verdict MicroQR::check(std::string_view data) const {
    AppendBuffer font, text;
    return encodeInto(data, font, text);
}

}  // namespace stavewise
