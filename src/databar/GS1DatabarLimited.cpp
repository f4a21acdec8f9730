#include "databar/GS1DatabarLimited.h"

#include "common/Filter.h"
#include "databar/DataBarRowsCommon.h"
#include "gs1/DataBarCommon.h"
#include "gs1/GtinCommon.h"

namespace stavewise {

namespace gtin = gs1::databar;

namespace {

gs1check::Verdict invalid(std::string reason) { return {gs1check::Verdict::State::Invalid, std::move(reason)}; }

// What the symbol cannot carry of the data without "(01)": anything but 13
// or 14 digits, and a GTIN outside Limited's range.
gs1check::Verdict formFault(std::string_view digits) {
    for (std::size_t i = 0; i < digits.size(); ++i)
        if (!isDigit(static_cast<unsigned char>(digits[i])))
            return invalid("character " + std::to_string(i + 1) + " of the GTIN is not a digit");
    if (digits.size() != gtin::GTIN_BODY && digits.size() != gtin::GTIN_BODY + 1)
        return invalid(std::to_string(digits.size()) + " digits given, 13 or 14 needed");
    // ISO/IEC 24724 5.1: Limited carries GTIN-14s whose indicator digit is 0
    // or 1, below 2,000,000,000,000.
    if (digits[0] > '1')
        return invalid("a GTIN beginning with " + std::string(1, digits[0]) + ": Limited carries 0 and 1 only");
    return {};
}

// A check digit given that is not the GTIN's: not valid GS1. Data of another
// form is left to formFault().
gs1check::Verdict checkDigitFault(std::string_view digits) {
    if (formFault(digits) || digits.size() == gtin::GTIN_BODY) return {};
    const char computed = gtin::checkDigit(digits.substr(0, gtin::GTIN_BODY));
    if (digits.back() == computed) return {};
    return invalid(std::string("check digit ") + digits.back() + " given, " + computed + " computed");
}

}  // namespace

GS1DatabarLimited::GS1DatabarLimited(std::string data) : data_(std::move(data)) {}

std::string GS1DatabarLimited::encode() { return encodeThroughAppend(*this, data_, humanReadableText_); }

gs1check::Verdict GS1DatabarLimited::check(std::string_view data) const {
    return checkDigitFault(gtin::withoutAiPrefix(data));
}

gs1check::Verdict GS1DatabarLimited::fault(std::string_view data) const {
    const std::string_view digits = gtin::withoutAiPrefix(data);
    if (gs1check::Verdict verdict = formFault(digits)) return verdict;
    return databar::verdictOf(zint::encodeModules(databar::ZINT_DBAR_LTD, 0, 0, digits.substr(0, gtin::GTIN_BODY)));
}

void GS1DatabarLimited::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    const std::string_view digits = gtin::withoutAiPrefix(data);
    if (formFault(digits) || checkDigitFault(digits)) return;
    const std::string_view body = digits.substr(0, gtin::GTIN_BODY);
    const zint::Encoding& encoding = zint::encodeModules(databar::ZINT_DBAR_LTD, 0, 0, body);
    if (encoding.state != zint::Encoding::State::Encoded || encoding.modules.rows.size() != 1) return;
    databar::appendLine(encoding.modules, 0, /*separated=*/false, font);
    text.append(gtin::AI_PREFIX).append(body).push_back(gtin::checkDigit(body));
}

std::string GS1DatabarLimited::getHumanReadableText() const { return humanReadableText_; }

}  // namespace stavewise
