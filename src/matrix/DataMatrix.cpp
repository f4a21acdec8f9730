#include "matrix/DataMatrix.h"

namespace stavewise {

DataMatrix::DataMatrix(std::string data, int shape, int size) : data_(std::move(data)) {
    options_ = matrix::dataMatrixSettings(shape, size, matrix::zintcode::UNICODE_INPUT, settings_);
}

matrix::Verdict DataMatrix::encodeInto(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    return matrix::encodeSymbol(options_, settings_, data, data, font, text);
}

std::string DataMatrix::encode() {
    return encodeThroughAppend(*this, data_, humanReadableText_);
}

void DataMatrix::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    encodeInto(data, font, text);
}

std::string DataMatrix::getHumanReadableText() const { return humanReadableText_; }

matrix::Verdict DataMatrix::check(std::string_view data) const {
    AppendBuffer font, text;
    return encodeInto(data, font, text);
}

}  // namespace stavewise
