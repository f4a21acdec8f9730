// QRCode.h: QR Code (ISO/IEC 18004) of UTF-8 text. Options: error-correction level (0 for M, 1 L, 2 M, 3 Q, 4 H) and
// version (0 for the smallest that holds the data, or 1 to 40). Text: the data.
#pragma once

#include <string>
#include <string_view>

#include "common/AppendBuffer.h"
#include "matrix/MatrixCommon.h"

namespace stavewise {

class QRCode {
public:
    QRCode(std::string data, int eccLevel, int version);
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
