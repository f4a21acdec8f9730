// UnicodeToUTF8.h: font code point to UTF-8 bytes, shared by every encoder.
#pragma once

#include <string>

namespace stavewise {

// Appends the UTF-8 form of a font code point. No validation: barcode fonts use
// private code points freely, so surrogates get the three-byte form and bits
// above the 21st are dropped by the four-byte form, exactly as the fonts expect.
inline void appendUTF8(std::string& out, unsigned int p) {
    if (p <= 0x7F) {
        out.push_back(static_cast<char>(p));
    } else if (p <= 0x7FF) {
        out.push_back(static_cast<char>(0xC0 | ((p >> 6) & 0x1F)));
        out.push_back(static_cast<char>(0x80 | (p & 0x3F)));
    } else if (p <= 0xFFFF) {
        out.push_back(static_cast<char>(0xE0 | ((p >> 12) & 0x0F)));
        out.push_back(static_cast<char>(0x80 | ((p >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (p & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | ((p >> 18) & 0x07)));
        out.push_back(static_cast<char>(0x80 | ((p >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((p >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (p & 0x3F)));
    }
}

// The one to four bytes of a font code point, as a new string.
std::string UnicodeToUTF8(unsigned int codePoint);

}  // namespace stavewise
