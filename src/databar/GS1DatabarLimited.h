// GS1DatabarLimited.h: GS1 DataBar Limited (ISO/IEC 24724). No options.
// Data: a GTIN-14 beginning with 0 or 1, with or without its check digit
// (which must be right when given) and "(01)" in front. Text: "(01)" and the
// 14 digits.
#pragma once

#include <string>
#include <string_view>

#include "common/AppendBuffer.h"
#include "gs1check/Gs1Check.h"

namespace stavewise {

class GS1DatabarLimited {
public:
    explicit GS1DatabarLimited(std::string data);
    std::string encode();  // returns the width letters, stores the text
    // encode(), appending; appends nothing for data that check() or fault()
    // refuses.
    void append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const;
    std::string getHumanReadableText() const;
    // Whether a check digit given is right (always checked), then whether
    // the data is a GTIN Limited carries and libzint encodes it (fault());
    // append() encodes data that passes both.
    gs1check::Verdict check(std::string_view data) const;
    gs1check::Verdict fault(std::string_view data) const;

private:
    std::string data_;
    std::string humanReadableText_;
};

}  // namespace stavewise
