#include "matrix/GS1DigitalLinkQR.h"

#include "matrix/DigitalLinkCommon.h"

namespace stavewise {

GS1DigitalLinkQR::GS1DigitalLinkQR(std::string data, int eccLevel, int version) : data_(std::move(data)) {
    options_ = matrix::qrCodeSettings(eccLevel, version, settings_);
}

matrix::Verdict GS1DigitalLinkQR::encodeInto(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    if (options_) return options_;
    matrix::DigitalLink link;
    if (matrix::Verdict verdict = matrix::digitalLink(data, link)) return verdict;
    if (matrix::Verdict verdict = matrix::unshown(link)) return verdict;
    return matrix::encodeSymbol(options_, settings_, link.uri, link.elementStrings, font, text);
}

matrix::Verdict GS1DigitalLinkQR::gs1Fault(std::string_view data) const {
    matrix::DigitalLink link;
    return matrix::digitalLink(data, link);
}

std::string GS1DigitalLinkQR::encode() {
    return encodeThroughAppend(*this, data_, humanReadableText_);
}

void GS1DigitalLinkQR::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    encodeInto(data, font, text);
}

std::string GS1DigitalLinkQR::getHumanReadableText() const { return humanReadableText_; }

matrix::Verdict GS1DigitalLinkQR::check(std::string_view data) const {
    AppendBuffer font, text;
    return encodeInto(data, font, text);
}

}  // namespace stavewise
