#include "databar/GS1DatabarExpanded.h"

#include "databar/DataBarRowsCommon.h"

namespace stavewise {

GS1DatabarExpanded::GS1DatabarExpanded(std::string data) : data_(std::move(data)) {}

std::string GS1DatabarExpanded::encode() { return encodeThroughAppend(*this, data_, humanReadableText_); }

gs1check::Verdict GS1DatabarExpanded::check(std::string_view data) const {
    return databar::checkBracketed(data,
                                   zint::encodeModules(databar::ZINT_DBAR_EXP, databar::ZINT_GS1_PARENS, 0, data));
}

gs1check::Verdict GS1DatabarExpanded::fault(std::string_view data) const {
    return databar::verdictOf(zint::encodeModules(databar::ZINT_DBAR_EXP, databar::ZINT_GS1_PARENS, 0, data));
}

void GS1DatabarExpanded::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    const zint::Encoding& encoding = zint::encodeModules(databar::ZINT_DBAR_EXP, databar::ZINT_GS1_PARENS, 0, data);
    if (encoding.state != zint::Encoding::State::Encoded || encoding.modules.rows.size() != 1) return;
    if (databar::checkBracketed(data, encoding)) return;
    databar::appendLine(encoding.modules, 0, /*separated=*/false, font);
    text.append(data);
}

std::string GS1DatabarExpanded::getHumanReadableText() const { return humanReadableText_; }

}  // namespace stavewise
