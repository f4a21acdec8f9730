// UnicodeToUTF8.h: font code point to UTF-8 bytes, shared by every encoder.
#pragma once

#include <string>

namespace stavewise {

// Three- and four-byte forms; no font of this program uses them, so they stay
// out of line. writeUTF8Long writes at p and returns the end.
char* writeUTF8Long(char* p, unsigned int cp);
void appendUTF8Long(std::string& out, unsigned int cp);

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

// Writes the UTF-8 form at p, which has room for four bytes, and returns the
// end. For hot loops that size their output once instead of appending.
inline char* writeUTF8(char* p, unsigned int cp) {
    if (cp <= 0x7F) {
        *p++ = static_cast<char>(cp);
    } else if (cp <= 0x7FF) {
        *p++ = static_cast<char>(0xC0 | ((cp >> 6) & 0x1F));
        *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        p = writeUTF8Long(p, cp);
    }
    return p;
}

// The one to four bytes of a font code point, as a new string.
std::string UnicodeToUTF8(unsigned int codePoint);

}  // namespace stavewise
