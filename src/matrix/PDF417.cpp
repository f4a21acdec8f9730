#include "matrix/PDF417.h"

namespace stavewise {

PDF417::PDF417(std::string data, int eccLevel, int columns) : data_(std::move(data)) {
    settings_.symbology = matrix::zintcode::PDF417;
    settings_.inputMode = matrix::zintcode::UNICODE_INPUT;
    settings_.quietZone = 2;
    settings_.rowModules = 3;
    settings_.option1 = eccLevel >= 1 && eccLevel <= 9 ? eccLevel - 1 : -1;  // -1: libzint's choice
    settings_.option2 = columns;
    if (eccLevel < 0 || eccLevel > 9) options_ = matrix::optionOutOfRange("ECC level", eccLevel, 0, 9);
    else if (columns < 0 || columns > 30) options_ = matrix::optionOutOfRange("columns", columns, 0, 30);
}

matrix::Verdict PDF417::encodeInto(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    return matrix::encodeSymbol(options_, settings_, data, data, font, text);
}

std::string PDF417::encode() {
    return encodeThroughAppend(*this, data_, humanReadableText_);
}

void PDF417::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    encodeInto(data, font, text);
}

std::string PDF417::getHumanReadableText() const { return humanReadableText_; }

matrix::Verdict PDF417::check(std::string_view data) const {
    AppendBuffer font, text;
    return encodeInto(data, font, text);
}

}  // namespace stavewise
