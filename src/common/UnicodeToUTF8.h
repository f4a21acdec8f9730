// UnicodeToUTF8.h: font code point to UTF-8 bytes, shared by every encoder.
#pragma once

#include <string>

#include "common/AppendBuffer.h"

namespace stavewise {

// Three- and four-byte forms; no font of this program uses them, so they stay
// out of line. writeUTF8Long writes at p and returns the end.
char* writeUTF8Long(char* p, unsigned int cp);

// Writes the UTF-8 form of a font code point at p, which has room for four
// bytes, and returns the end. No validation: barcode fonts use private code
// points freely, so surrogates get the three-byte form and bits above the 21st
// are dropped by the four-byte form, exactly as the fonts expect.
constexpr char* writeUTF8(char* p, unsigned int cp) {
    if (cp <= 0x7F) {
        *p++ = static_cast<char>(cp);
    } else if (cp <= 0x7FF) {  // the two-byte glyphs of Code 128, Code 93 and 2 of 5
        *p++ = static_cast<char>(0xC0 | ((cp >> 6) & 0x1F));
        *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        p = writeUTF8Long(p, cp);
    }
    return p;
}

// Appends the UTF-8 form of a font code point.
inline void appendUTF8(AppendBuffer& out, unsigned int cp) { out.commit(writeUTF8(out.extend(4), cp)); }
inline void appendUTF8(std::string& out, unsigned int cp) {
    char bytes[4];
    out.append(bytes, static_cast<std::size_t>(writeUTF8(bytes, cp) - bytes));
}

// The one to four bytes of a font code point, as a new string.
std::string UnicodeToUTF8(unsigned int codePoint);

}  // namespace stavewise
