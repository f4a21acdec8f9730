// ShownByte.h: a byte as the messages show it (reasons, refusals, hints):
// printable ASCII as it is, any other byte as \xHH, so that a message stays
// one line of plain text whatever the data held.
#pragma once

#include <string>

namespace stavewise {

inline void appendShownByte(std::string& out, unsigned char c) {
    if (c >= 32 && c < 127) {
        out.push_back(static_cast<char>(c));
        return;
    }
    constexpr char HEX[] = "0123456789abcdef";
    out.append("\\x");
    out.push_back(HEX[c >> 4]);
    out.push_back(HEX[c & 15]);
}

inline std::string shownByte(unsigned char c) {
    std::string text;
    appendShownByte(text, c);
    return text;
}

}  // namespace stavewise
