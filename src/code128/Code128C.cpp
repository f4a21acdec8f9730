/*
 * Draws digits two to a character in code set C. append() keeps the digits, makes their count
 * even, copies them to the text and then writes start, pairs, check and stop into the font buffer.
 * encode() does the same for the stored data.
 */
#include "code128/Code128C.h"

#include "code128/Code128Common.h"
#include "common/Filter.h"
#include "common/UnicodeToUTF8.h"

namespace stavewise {

Code128C::Code128C(std::string data) : data_(std::move(data)) {}

std::string Code128C::encode() {
    return encodeThroughAppend(*this, data_, humanReadableText_);
}

void Code128C::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    // The digits go in after one spare byte, where an odd count gets its "0".
    char buffer[code128::MAX_DIGITS_C + 1];
    const std::size_t found = keepBytesTo(data, isDigit, code128::MAX_DIGITS_C, buffer + 1);
    std::string_view t(buffer + 1, found);
    // 123 becomes 0123, the pairs 01 and 23. Without the zero, writePairs() and checkCharacterC()
    // would both leave out the last digit.
    if (found % 2 != 0) {
        buffer[0] = '0';
        t = std::string_view(buffer, found + 1);
    }
    text.append(t);

    char* p = font.extend(t.size() + 6);  // a pair is at most two bytes; so are start, check and stop
    p = writeUTF8(p, static_cast<unsigned>(code128::character(code128::START_C)));
    p = code128::writePairs(p, t);
    // For 0123 the sum is START_C + 1 * 1 + 2 * 23, taken modulo CHECK_MODULUS.
    p = writeUTF8(p, static_cast<unsigned>(code128::checkCharacterC(t)));
    p = writeUTF8(p, static_cast<unsigned>(code128::character(code128::STOP)));
    font.commit(p);
}

std::string Code128C::getHumanReadableText() const { return humanReadableText_; }

std::string Code128C::filterInput(std::string data) const {
    keepBytesInPlace(data, isDigit);
    return data;
}

int Code128C::getCode128CCharacter(int value) const { return code128::character(value); }

// Needs an even count, since nothing is padded here.
int Code128C::generateCheckDigit(std::string evenDigits) const { return code128::checkCharacterC(evenDigits); }

std::string Code128C::UnicodeToUTF8(unsigned int codePoint) const { return stavewise::UnicodeToUTF8(codePoint); }

}  // namespace stavewise
