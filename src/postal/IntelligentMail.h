// IntelligentMail.h: USPS Intelligent Mail barcode (USPS-B-3200). No options.
// Data: the 20-digit tracking code, then optionally "-" and the routing code
// (a ZIP of 5, 9 or 11 digits). Text: the data as given, which the symbol
// carries unchanged: data it could not carry is refused, never fitted.
#pragma once

#include <string>
#include <string_view>

#include "common/AppendBuffer.h"

namespace stavewise {

class IntelligentMail {
public:
    explicit IntelligentMail(std::string data);
    std::string encode();  // returns the 65 bar letters, stores the text
    // encode(), appending; appends nothing for data that fault() refuses.
    void append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const;
    std::string getHumanReadableText() const;
    // Why the symbol cannot carry the data, as "tracking code: 19 digits
    // given, 20 needed"; empty when it can.
    std::string fault(std::string_view data) const;

private:
    std::string data_;
    std::string humanReadableText_;
};

}  // namespace stavewise
