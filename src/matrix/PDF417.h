// PDF417.h: PDF417 (ISO/IEC 15438) of UTF-8 text, its rows three modules high, with the standard's quiet zone of two
// modules. Options: error-correction level (0 for the standard's recommendation for the data, or 1 to 9 for levels 0
// to 8) and data columns (0 for libzint's choice, or 1 to 30). Text: the data.
#pragma once

#include <string>
#include <string_view>

#include "common/AppendBuffer.h"
#include "matrix/MatrixCommon.h"

namespace stavewise {

class PDF417 {
public:
    PDF417(std::string data, int eccLevel, int columns);
    // The font string; empty, as the text, when no symbol can be made.
    std::string encode();
    void append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const;  // encode(), appending
    std::string getHumanReadableText() const;
    // Why no symbol can be made of data with these options; nothing when one can.
    matrix::Verdict check(std::string_view data) const;

private:
    matrix::Verdict encodeInto(std::string_view data, AppendBuffer& font, AppendBuffer& text) const;

    std::string data_;
    std::string humanReadableText_;
    matrix::Settings settings_;
    matrix::Verdict options_;
};

}  // namespace stavewise
