// GS1DatabarExpanded.h: GS1 DataBar Expanded (ISO/IEC 24724), one row. No
// options. Data: bracketed element strings, "(01)98898765432106(3202)012345";
// they must be valid GS1, checked always. Text: the data as given.
#pragma once

#include <string>
#include <string_view>

#include "common/AppendBuffer.h"
#include "gs1check/Gs1Check.h"

namespace stavewise {

class GS1DatabarExpanded {
public:
    explicit GS1DatabarExpanded(std::string data);
    std::string encode();  // returns the width letters, stores the text
    // encode(), appending; appends nothing for data that check() or fault()
    // refuses, so an empty font string is a refusal, whose reason they give.
    void append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const;
    std::string getHumanReadableText() const;
    // Whether the data is valid GS1 (always checked), then whether the symbol
    // can carry it (fault()); append() encodes data that passes both.
    gs1check::Verdict check(std::string_view data) const;
    gs1check::Verdict fault(std::string_view data) const;

private:
    std::string data_;
    std::string humanReadableText_;
};

}  // namespace stavewise
