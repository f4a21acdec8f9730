#include "matrix/GS1QRCode.h"

namespace stavewise {

GS1QRCode::GS1QRCode(std::string data, int eccLevel, int version) : data_(std::move(data)) {
    options_ = matrix::qrCodeSettings(eccLevel, version, settings_);
    settings_.inputMode = matrix::zintcode::GS1_PARENTHESES_INPUT;  // FNC1 first
}

matrix::Verdict GS1QRCode::encodeInto(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    if (options_) return options_;
    if (matrix::Verdict verdict = gs1Fault(data)) return verdict;
    return matrix::encodeSymbol(options_, settings_, data, data, font, text);
}

matrix::Verdict GS1QRCode::gs1Fault(std::string_view data) const {
    return matrix::checkGs1Data(data);
}

std::string GS1QRCode::encode() {
    return encodeThroughAppend(*this, data_, humanReadableText_);
}

void GS1QRCode::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    encodeInto(data, font, text);
}

std::string GS1QRCode::getHumanReadableText() const { return humanReadableText_; }

matrix::Verdict GS1QRCode::check(std::string_view data) const {
    AppendBuffer font, text;
    return encodeInto(data, font, text);
}

}  // namespace stavewise
