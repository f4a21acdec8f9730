#include "matrix/GS1DataMatrix.h"

namespace stavewise {

GS1DataMatrix::GS1DataMatrix(std::string data, int shape, int size) : data_(std::move(data)) {
    options_ = matrix::dataMatrixSettings(shape, size, matrix::zintcode::GS1_PARENTHESES_INPUT, settings_);
}

matrix::Verdict GS1DataMatrix::encodeInto(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    if (options_) return options_;
    if (matrix::Verdict verdict = gs1Fault(data)) return verdict;
    return matrix::encodeSymbol(options_, settings_, data, data, font, text);
}

matrix::Verdict GS1DataMatrix::gs1Fault(std::string_view data) const {
    return matrix::checkGs1Data(data);
}

std::string GS1DataMatrix::encode() {
    return encodeThroughAppend(*this, data_, humanReadableText_);
}

void GS1DataMatrix::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    encodeInto(data, font, text);
}

std::string GS1DataMatrix::getHumanReadableText() const { return humanReadableText_; }

matrix::Verdict GS1DataMatrix::check(std::string_view data) const {
    AppendBuffer font, text;
    return encodeInto(data, font, text);
}

}  // namespace stavewise
