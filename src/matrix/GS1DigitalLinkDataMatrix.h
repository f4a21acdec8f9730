// GS1DigitalLinkDataMatrix.h: A GS1 Digital Link URI in a Data Matrix ECC 200: the URI given, or made of element
// strings (matrix/DigitalLinkCommon.h). Options as DataMatrix. Text: the URI's element strings in bracketed form.
#pragma once

#include <string>
#include <string_view>

#include "common/AppendBuffer.h"
#include "matrix/MatrixCommon.h"

namespace stavewise {

class GS1DigitalLinkDataMatrix {
public:
    GS1DigitalLinkDataMatrix(std::string data, int shape, int size);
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
