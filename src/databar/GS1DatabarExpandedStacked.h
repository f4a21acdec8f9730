// GS1DatabarExpandedStacked.h: GS1 DataBar Expanded Stacked (ISO/IEC 24724).
// Option: the segments per row, an even number from 2 to 22 (0 for 4). Data:
// bracketed element strings, valid GS1, checked always. Font string: one line
// per row, each with the separator rows under it. Text: the data as given.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/AppendBuffer.h"
#include "gs1check/Gs1Check.h"

namespace stavewise {

class GS1DatabarExpandedStacked {
public:
    GS1DatabarExpandedStacked(std::string data, std::int32_t segmentsPerRow);
    std::string encode();  // returns the lines, stores the text
    // encode(), appending; appends nothing for data that check() or fault()
    // refuses (an option out of range among them), so an empty font string
    // is a refusal, whose reason they give.
    void append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const;
    std::string getHumanReadableText() const;
    // Whether the data is valid GS1 (always checked), then whether the option
    // is in range and the symbol can carry the data (fault()); append()
    // encodes data that passes both.
    gs1check::Verdict check(std::string_view data) const;
    gs1check::Verdict fault(std::string_view data) const;

private:
    std::string data_;
    std::string humanReadableText_;
    std::int32_t segmentsPerRow_;
};

}  // namespace stavewise
