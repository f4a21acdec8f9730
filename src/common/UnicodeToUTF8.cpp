#include "common/UnicodeToUTF8.h"

namespace stavewise {

void appendUTF8Long(std::string& out, unsigned int p) {
    if (p <= 0xFFFF) {
        out.push_back(static_cast<char>(0xE0 | ((p >> 12) & 0x0F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | ((p >> 18) & 0x07)));
        out.push_back(static_cast<char>(0x80 | ((p >> 12) & 0x3F)));
    }
    out.push_back(static_cast<char>(0x80 | ((p >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (p & 0x3F)));
}

std::string UnicodeToUTF8(unsigned int codePoint) {
    std::string bytes;
    appendUTF8(bytes, codePoint);
    return bytes;
}

}  // namespace stavewise
