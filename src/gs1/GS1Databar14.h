// GS1Databar14.h: GS1 DataBar-14 (omnidirectional). No command-line option; the
// linkage flag (on only when exactly 1) marks a symbol with a composite
// component. Text: "(01)" and the 14-digit GTIN with its computed check digit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/AppendBuffer.h"

namespace stavewise {

namespace gs1::databar {
struct Tables;
}

class GS1Databar14 {
public:
    GS1Databar14(std::string data, std::int32_t linkageFlag);
    std::string encode();  // returns the 46 width letters, stores the text
    void append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const;  // encode(), appending
    std::string getHumanReadableText() const;
    std::string filterInput(std::string data) const;
    std::string getMOD10(std::string digits) const;
    int getGS1widths(int value, int modules, int elements, int widest, int noNarrow, int* widths) const;
    int getGS1W(int value, int odd, int kind, int* widths) const;
    int combins__GS1Databar14(int n, int r) const;

private:
    std::string data_;
    std::string humanReadableText_;
    std::int32_t linkageFlag_;
    const gs1::databar::Tables& tables_;  // the family's tables and the letter tables made from them
};

}  // namespace stavewise
