// Codabar.h: Codabar, filter only. No options. The data keeps its own start and
// stop letters A-D (none are added) and no check character is added. Text: the
// font string itself.
#pragma once

#include <string>
#include <string_view>

#include "common/AppendBuffer.h"

namespace stavewise {

class Codabar {
public:
    explicit Codabar(std::string data);
    std::string encode();
    void append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const;  // encode(), appending
    std::string getHumanReadableText() const;
    std::string filterInput(std::string data) const;
    int getCodeCodabarValue(char c) const;

private:
    std::string data_;
    std::string humanReadableText_;
};

}  // namespace stavewise
