/*
 * Turns data into a Code 93 font string and its readable text. encode() runs append() on the
 * stored data and keeps the text, so getHumanReadableText() is empty until encode() has run.
 * append() filters and cuts first, then computes the check characters from what is left, so both
 * outputs describe the same kept data.
 */
#include "code39/Code93.h"

#include <limits>
#include <optional>

#include "code39/Code39Common.h"
#include "common/Filter.h"
#include "common/Option.h"
#include "common/UnicodeToUTF8.h"

namespace stavewise {

Code93::Code93(std::string data, int checkDigit) : data_(std::move(data)), checkDigit_(checkDigit) {}

std::string Code93::encode() {
    return encodeThroughAppend(*this, data_, humanReadableText_);
}

void Code93::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    const bool withCheck = optionOn(checkDigit_);
    char filtered[code39::CODE93_MAX_DATA];
    // The view is either the caller's data or the bytes in filtered, so both must stay alive until
    // the two appends below are done. The array has the longer of the two limits and fits either
    // setting.
    const std::string_view t =
        keptAscii(data, code39::code93MaxData(withCheck), filtered);
    std::optional<code39::Code93Pair> check;
    if (withCheck) check = code39::code93CheckCharacters(t);
    code39::appendCode93Text(text, t, check);
    code39::appendCode93Symbol(font, t, check);
}

std::string Code93::getHumanReadableText() const { return humanReadableText_; }

// No length limit here: how much data fits depends on the check option, so
// encode() cuts.
std::string Code93::filterInput(std::string data) const {
    return code39::filterAscii(data, std::numeric_limits<std::size_t>::max());
}

std::string Code93::translate_Code93(int code) const {
    // Tested before the cast: -1 as std::size_t would be a huge index. Codes outside the table
    // give an empty string.
    if (code < 0 || code >= static_cast<int>(code39::CODE93_TRANSLATION.size())) return {};
    return code39::code93CodePoints(code39::CODE93_TRANSLATION[static_cast<std::size_t>(code)]);
}

int Code93::getCode93Value(int codePoint) const { return code39::code93Value(codePoint); }

int Code93::getCode93Character(int value) const { return code39::code93Character(value); }

std::string Code93::generateCheckDigit(std::string ascii) const {
    const std::optional<code39::Code93Pair> check = code39::code93CheckCharacters(ascii);
    // Without check characters the result is empty, otherwise exactly two bytes.
    if (!check) return {};
    return {static_cast<char>(check->first), static_cast<char>(check->second)};
}

std::string Code93::UnicodeToUTF8(unsigned int codePoint) const { return stavewise::UnicodeToUTF8(codePoint); }

}  // namespace stavewise
