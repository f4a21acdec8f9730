#include "matrix/QRCode.h"

namespace stavewise {

QRCode::QRCode(std::string data, int eccLevel, int version) : data_(std::move(data)) {
    options_ = matrix::qrCodeSettings(eccLevel, version, settings_);
}

matrix::Verdict QRCode::encodeInto(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    return matrix::encodeSymbol(options_, settings_, data, data, font, text);
}

std::string QRCode::encode() {
    return encodeThroughAppend(*this, data_, humanReadableText_);
}

void QRCode::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    encodeInto(data, font, text);
}

std::string QRCode::getHumanReadableText() const { return humanReadableText_; }

matrix::Verdict QRCode::check(std::string_view data) const {
    AppendBuffer font, text;
    return encodeInto(data, font, text);
}

}  // namespace stavewise
