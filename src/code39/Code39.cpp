/*
 * Drops bytes outside the Code 39 set, frames the rest in asterisks with an optional check
 * character, and returns the same bytes as font string and text.
 */
#include "code39/Code39.h"

#include <optional>

#include "code39/Code39Common.h"
#include "common/Option.h"

namespace stavewise {

Code39::Code39(std::string data, int checkDigit) : data_(std::move(data)), checkDigit_(checkDigit) {}

std::string Code39::encode() {
    return encodeThroughAppend(*this, data_, humanReadableText_);
}

// The text is the font string itself.
void Code39::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    char filtered[code39::MAX_DATA];
    const std::string_view t(filtered, code39::filterTo(data, filtered));
    std::optional<char> check;
    // For "A1" the values 10 + 1 give 11, so the check character is B and font gains "*A1B*".
    if (optionOn(checkDigit_)) check = code39::checkCharacter(t);
    // font may already hold earlier output; only bytes from here on go to text.
    const std::size_t start = font.size();
    code39::appendFramed(font, t, check);
    text.append(font.view().substr(start));
}

// Empty until encode() has run.
std::string Code39::getHumanReadableText() const { return humanReadableText_; }

std::string Code39::filterInput(std::string data) const { return code39::filter(data); }

int Code39::getCode39Value(char c) const { return code39::value(static_cast<unsigned char>(c)); }

// Empty input sums to 0 and gives "0".
std::string Code39::generateCheckDigit(std::string filtered) const {
    return std::string(1, code39::checkCharacter(filtered));
}

}  // namespace stavewise
