/*
 * Encodes data in code set A alone: append() filters the bytes and passes them, with the set's
 * start and value function, to the symbol builder shared with set B. encode() does this for the
 * stored data, and getHumanReadableText() is empty before it has run.
 */
#include "code128/Code128A.h"

#include "code128/Code128Common.h"
#include "common/Filter.h"
#include "common/UnicodeToUTF8.h"

namespace stavewise {

Code128A::Code128A(std::string data) : data_(std::move(data)) {}

std::string Code128A::encode() {
    return encodeThroughAppend(*this, data_, humanReadableText_);
}

void Code128A::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    // The array's size is also the limit given to keepBytesTo(); t points into it and must not
    // outlive this call.
    char filtered[code128::MAX_DATA_AB];
    const std::string_view t(filtered, keepBytesTo(data, code128::inSetA, code128::MAX_DATA_AB, filtered));
    code128::appendFixedSetSymbol(code128::START_A, t, code128::valueA, font, text);
}

std::string Code128A::getHumanReadableText() const { return humanReadableText_; }

std::string Code128A::filterInput(std::string data) const {
    // No MAX_DATA_AB limit is passed here, unlike in append().
    keepBytesInPlace(data, code128::inSetA);
    return data;
}

int Code128A::getCode128AValue(int c) const { return code128::valueA(c); }

int Code128A::getCode128ACharacter(int value) const { return code128::character(value); }

int Code128A::translateCharacter(int c) const { return code128::character(code128::valueA(c)); }

int Code128A::generateCheckDigit(std::string filtered) const {
    return code128::checkCharacterAB(code128::START_A, filtered, code128::valueA);
}

std::string Code128A::UnicodeToUTF8(unsigned int codePoint) const { return stavewise::UnicodeToUTF8(codePoint); }

}  // namespace stavewise
