#include "matrix/GS1DigitalLinkDataMatrix.h"

#include "matrix/DigitalLinkCommon.h"
namespace stavewise {

GS1DigitalLinkDataMatrix::GS1DigitalLinkDataMatrix(std::string data, int shape, int size) : data_(std::move(data)) {
    options_ = matrix::dataMatrixSettings(shape, size, matrix::zintcode::UNICODE_INPUT, settings_);
}

matrix::Verdict GS1DigitalLinkDataMatrix::encodeInto(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    if (options_) return options_;
    matrix::DigitalLink link;
    if (matrix::Verdict verdict = matrix::digitalLink(data, link)) return verdict;
    if (matrix::Verdict verdict = matrix::unshown(link)) return verdict;
    return matrix::encodeSymbol(options_, settings_, link.uri, link.elementStrings, font, text);
}

matrix::Verdict GS1DigitalLinkDataMatrix::gs1Fault(std::string_view data) const {
    matrix::DigitalLink link;
    return matrix::digitalLink(data, link);
}

std::string GS1DigitalLinkDataMatrix::encode() {
    return encodeThroughAppend(*this, data_, humanReadableText_);
}

void GS1DigitalLinkDataMatrix::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    encodeInto(data, font, text);
}

std::string GS1DigitalLinkDataMatrix::getHumanReadableText() const { return humanReadableText_; }

matrix::Verdict GS1DigitalLinkDataMatrix::check(std::string_view data) const {
    AppendBuffer font, text;
    return encodeInto(data, font, text);
}

}  // namespace stavewise
