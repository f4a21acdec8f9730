#include "matrix/Aztec.h"

namespace stavewise {

Aztec::Aztec(std::string data, int errorCorrection, int size) : data_(std::move(data)) {
    settings_.symbology = matrix::zintcode::AZTEC;
    settings_.inputMode = matrix::zintcode::UNICODE_INPUT;
    settings_.option1 = errorCorrection == 0 ? -1 : errorCorrection;
    settings_.option2 = size;
    if (errorCorrection < 0 || errorCorrection > 4)
        options_ = matrix::optionOutOfRange("error correction", errorCorrection, 0, 4);
    else if (size < 0 || size > 36) options_ = matrix::optionOutOfRange("size", size, 0, 36);
}

matrix::Verdict Aztec::encodeInto(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    return matrix::encodeSymbol(options_, settings_, data, data, font, text);
}

std::string Aztec::encode() {
    return encodeThroughAppend(*this, data_, humanReadableText_);
}

void Aztec::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    encodeInto(data, font, text);
}

std::string Aztec::getHumanReadableText() const { return humanReadableText_; }

matrix::Verdict Aztec::check(std::string_view data) const {
    AppendBuffer font, text;
    return encodeInto(data, font, text);
}

}  // namespace stavewise
