// DataMatrix.h: Data Matrix ECC 200 (ISO/IEC 16022) of UTF-8 text. Options: shape (0 square, 1 rectangular) and size
// (0 for the smallest of that shape, or libzint's size 1 to 24 for the square sizes 10 x 10 to 144 x 144 and 25 to
// 30 for the rectangular 8 x 18 to 16 x 48, whatever the shape). Text: the data.
#pragma once

#include <string>
#include <string_view>

#include "common/AppendBuffer.h"
#include "matrix/MatrixCommon.h"

namespace stavewise {

class DataMatrix {
public:
    DataMatrix(std::string data, int shape, int size);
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
