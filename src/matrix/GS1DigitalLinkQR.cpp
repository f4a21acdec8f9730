#include "matrix/GS1DigitalLinkQR.h"

#include "matrix/DigitalLinkCommon.h"
namespace stavewise {

GS1DigitalLinkQR::GS1DigitalLinkQR(std::string data, int eccLevel, int version) : data_(std::move(data)) {
    settings_.symbology = matrix::zintcode::QRCODE;
    settings_.inputMode = matrix::zintcode::UNICODE_INPUT;
    settings_.quietZone = 4;
    settings_.option1 = eccLevel == 0 ? 2 : eccLevel;
    settings_.option2 = version;
    if (eccLevel < 0 || eccLevel > 4) options_ = matrix::optionOutOfRange("ECC level", eccLevel, 0, 4);
    else if (version < 0 || version > 40) options_ = matrix::optionOutOfRange("version", version, 0, 40);
}

matrix::Verdict GS1DigitalLinkQR::encodeInto(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    if (options_) return options_;
    matrix::DigitalLink link;
    if (matrix::Verdict verdict = matrix::digitalLink(data, link)) return verdict;
    return matrix::encodeSymbol(options_, settings_, link.uri, link.elementStrings, font, text);
}

std::string GS1DigitalLinkQR::encode() {
    AppendBuffer font, text;
    encodeInto(data_, font, text);
    humanReadableText_ = text.str();
    return font.str();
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
