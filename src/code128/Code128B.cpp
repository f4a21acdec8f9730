/*
 * Encodes data in code set B alone, with the same steps as set A but its own filter, start and
 * value function. append() works only on its arguments; encode() applies it to the stored data and
 * is what fills the human readable text.
 */
#include "code128/Code128B.h"

#include "code128/Code128Common.h"
#include "common/Filter.h"
#include "common/UnicodeToUTF8.h"

namespace stavewise {

Code128B::Code128B(std::string data) : data_(std::move(data)) {}

std::string Code128B::encode() {
    return encodeThroughAppend(*this, data_, humanReadableText_);
}

void Code128B::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    char filtered[code128::MAX_DATA_AB];
    // Filtering comes first because the value function and the text should see only bytes of set
    // B. The view covers just the bytes kept, not the whole array.
    const std::string_view t(filtered, keepBytesTo(data, code128::inSetB, code128::MAX_DATA_AB, filtered));
    code128::appendFixedSetSymbol(code128::START_B, t, code128::valueB, font, text);
}

std::string Code128B::getHumanReadableText() const { return humanReadableText_; }

std::string Code128B::filterInput(std::string data) const {
    // Works on the by-value copy, so the caller's string is unchanged.
    keepBytesInPlace(data, code128::inSetB);
    return data;
}

int Code128B::getCode128BValue(int c) const { return code128::valueB(c); }

int Code128B::getCode128BCharacter(int value) const { return code128::character(value); }

int Code128B::generateCheckDigit(std::string filtered) const {
    return code128::checkCharacterAB(code128::START_B, filtered, code128::valueB);
}

std::string Code128B::UnicodeToUTF8(unsigned int codePoint) const { return stavewise::UnicodeToUTF8(codePoint); }

}  // namespace stavewise
