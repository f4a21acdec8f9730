/*
 * Builds the UTF-8 bytes of one code point, with the longer forms kept apart here.
 */
#include "common/UnicodeToUTF8.h"

namespace stavewise {

// Expects cp above 0x7FF. For example, 0x20AC becomes E2 82 AC.
char* writeUTF8Long(char* p, unsigned int cp) {
    if (cp <= 0xFFFF) {
        *p++ = static_cast<char>(0xE0 | ((cp >> 12) & 0x0F));
    } else {
        *p++ = static_cast<char>(0xF0 | ((cp >> 18) & 0x07));
        *p++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    }
    *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    return p;
}

std::string UnicodeToUTF8(unsigned int codePoint) {
    std::string bytes;
    appendUTF8(bytes, codePoint);
    return bytes;
}

}  // namespace stavewise
