#include "postal/IntelligentMail.h"

#include "zint/Modules.h"

#include "common/Filter.h"
#include "common/ShownByte.h"
#include "postal/PostalCommon.h"

namespace stavewise {

namespace {

// libzint's BARCODE_USPS_IMAIL; its header is not needed to name it.
constexpr int USPS_IMAIL = 85;

}  // namespace

IntelligentMail::IntelligentMail(std::string data) : data_(std::move(data)) {}

std::string IntelligentMail::encode() { return encodeThroughAppend(*this, data_, humanReadableText_); }

std::string IntelligentMail::fault(std::string_view data) const {
    const std::size_t separator = data.find(postal::IMB_SEPARATOR);
    for (std::size_t i = 0; i < data.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(data[i]);
        if (isDigit(c) || i == separator) continue;
        return "character " + std::to_string(i + 1) + " '" + shownByte(c) +
               "' is not a digit: give the tracking code, then \"-\" and the routing code";
    }
    const std::string_view tracking = data.substr(0, separator);
    if (tracking.size() != postal::IMB_TRACKING_DIGITS)
        return "tracking code: " + std::to_string(tracking.size()) + " digits given, 20 needed";
    // USPS-B-3200 2.2.1: the Barcode Identifier's second digit is 0 to 4.
    if (tracking[1] > '4')
        return "Barcode Identifier " + std::string(tracking.substr(0, 2)) + ": its second digit must be 0 to 4";
    if (separator == std::string_view::npos) return {};
    // A "-" is followed by a routing code; none is written without it.
    const std::size_t routing = data.size() - separator - 1;
    for (std::size_t length : postal::IMB_ROUTING_LENGTHS)
        if (routing == length) return {};
    return "routing code: " + std::to_string(routing) + " digits given, 5, 9 or 11 needed";
}

void IntelligentMail::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    if (!fault(data).empty()) return;
    const zint::Encoding& encoding = zint::encodeModules(USPS_IMAIL, /*inputMode=*/0, /*option2=*/0, data);
    if (encoding.state != zint::Encoding::State::Encoded || encoding.modules.rows.size() != 3) return;
    // libzint draws the ascenders in row 0, the trackers in row 1 and the
    // descenders in row 2, a bar in every other column.
    const std::string& above = encoding.modules.rows[0];
    const std::string& below = encoding.modules.rows[2];
    char* out = font.extend(postal::IMB_BARS);
    for (std::size_t bar = 0; bar < postal::IMB_BARS; ++bar)
        out[bar] = postal::barState(above[2 * bar] != 0, below[2 * bar] != 0);
    font.commit(out + postal::IMB_BARS);
    text.append(data);
}

std::string IntelligentMail::getHumanReadableText() const { return humanReadableText_; }

}  // namespace stavewise
