// GS1DataMatrix.h: GS1 DataMatrix: Data Matrix ECC 200 with FNC1 first, of GS1 element strings in bracketed form,
// (01)09506000134352(17)271231(10)ABC; libzint puts the separators GS1 needs. GS1's rules are always checked
// (gs1check): lengths, characters, check digits, dates and which element strings go together. Options as DataMatrix.
// Text: the element strings as given, which is GS1's HRI form.
#pragma once

#include <string>
#include <string_view>

#include "common/AppendBuffer.h"
#include "matrix/MatrixCommon.h"

namespace stavewise {

class GS1DataMatrix {
public:
    GS1DataMatrix(std::string data, int shape, int size);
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
