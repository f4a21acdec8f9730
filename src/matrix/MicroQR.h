// MicroQR.h: Micro QR Code (ISO/IEC 18004) of UTF-8 text. Options: error-correction level (0 for the lowest the
// version has, 1 L, 2 M, 3 Q) and version (0 for the smallest, or 1 to 4 for M1 to M4). Text: the data.
#pragma once

#include <string>
#include <string_view>

#include "common/AppendBuffer.h"
#include "matrix/MatrixCommon.h"

namespace stavewise {

class MicroQR {
public:
    MicroQR(std::string data, int eccLevel, int version);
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
