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
    // The faults of GS1's rules in data (what --gs1 checks), which check()
    // gives unless an option is out of range; the symbol's own faults (data
    // too long for it) are not among them.
    matrix::Verdict gs1Fault(std::string_view data) const;
    bool optionsValid() const { return !options_; }

private:
    matrix::Verdict encodeInto(std::string_view data, AppendBuffer& font, AppendBuffer& text) const;

    std::string data_;
    std::string humanReadableText_;
    matrix::Settings settings_;
    matrix::Verdict options_;
};

}  // namespace stavewise
