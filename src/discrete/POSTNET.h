// POSTNET.h: USPS POSTNET. No options; the check digit is always added. Text:
// the digits with the check digit, without the "{" "}" frame bars.
#pragma once

#include <string>
#include <string_view>

#include "common/AppendBuffer.h"

namespace stavewise {

class POSTNET {
public:
    explicit POSTNET(std::string data);
    std::string encode();
    void append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const;  // encode(), appending
    std::string getHumanReadableText() const;
    std::string filterInput(std::string data) const;
    int getPOSTNETValue(int c) const;
    char generateCheckDigit(std::string digits) const;

private:
    std::string data_;
    std::string humanReadableText_;
};

}  // namespace stavewise
