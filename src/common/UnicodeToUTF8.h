// UnicodeToUTF8.h: font code point to UTF-8 bytes, shared by every encoder.
#pragma once

#include <string>

namespace stavewise {

// Three- and four-byte forms; no font of this program uses them, so they stay
// out of line.
void appendUTF8Long(std::string& out, unsigned int p);

// Appends the UTF-8 form of a font code point. No validation: barcode fonts use
// private code points freely, so surrogates get the three-byte form and bits
// above the 21st are dropped by the four-byte form, exactly as the fonts expect.
inline void appendUTF8(std::string& out, unsigned int p) {
    if (p <= 0x7F) {
        out.push_back(static_cast<char>(p));
    } else if (p <= 0x7FF) {  // the two-byte glyphs of Code 128, Code 93 and 2 of 5
        out.push_back(static_cast<char>(0xC0 | ((p >> 6) & 0x1F)));
        out.push_back(static_cast<char>(0x80 | (p & 0x3F)));
    } else {
        appendUTF8Long(out, p);
    }
}

// The one to four bytes of a font code point, as a new string.
std::string UnicodeToUTF8(unsigned int codePoint);

}  // namespace stavewise
