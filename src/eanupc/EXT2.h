// EXT2.h: two-digit EAN/UPC add-on. No options. Text: the 2 digits.
#pragma once

#include <string>
#include <string_view>

#include "common/AppendBuffer.h"
#include "eanupc/EanUpcParity.h"

namespace stavewise {

class EXT2 {
public:
    explicit EXT2(std::string data);
    std::string encode();
    void append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const;  // encode(), appending
    std::string getHumanReadableText() const;
    std::string filterInput(std::string data) const;

private:
    std::string data_;
    std::string humanReadableText_;
    const eanupc::Ext2Parity& parity_;
};

}  // namespace stavewise
