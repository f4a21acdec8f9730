// Aztec.h: Aztec Code (ISO/IEC 24778) of UTF-8 text, without a quiet zone, as the standard has none. Options: error
// correction (0 for libzint's 23 % + 3 codewords, or 1 to 4 for 10, 23, 36 and 50 %) and size (0 for the smallest,
// or libzint's size 1 to 36: 1 to 4 compact, 5 to 36 full range). Text: the data.
#pragma once

#include <string>
#include <string_view>

#include "common/AppendBuffer.h"
#include "matrix/MatrixCommon.h"

namespace stavewise {

class Aztec {
public:
    Aztec(std::string data, int errorCorrection, int size);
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
