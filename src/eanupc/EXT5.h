// EXT5.h: five-digit EAN/UPC add-on. No options. Text: the 5 digits.
#pragma once

#include <string>
#include <string_view>

#include "common/AppendBuffer.h"
#include "eanupc/EanUpcParity.h"

namespace stavewise {

class EXT5 {
public:
    explicit EXT5(std::string data);
    std::string encode();
    void append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const;  // encode(), appending
    std::string getHumanReadableText() const;
    std::string filterInput(std::string data) const;
    std::string UnicodeToUTF8(unsigned int codePoint) const;

private:
    std::string data_;
    std::string humanReadableText_;
    const eanupc::Ext5Parity& parity_;
};

}  // namespace stavewise
