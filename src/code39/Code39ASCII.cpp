#include "code39/Code39ASCII.h"

#include <optional>

#include "code39/Code39Common.h"
#include "common/Filter.h"
#include "common/Option.h"

namespace stavewise {

Code39ASCII::Code39ASCII(std::string data, int checkDigit) : data_(std::move(data)), checkDigit_(checkDigit) {}

std::string Code39ASCII::encode() {
    return encodeThroughAppend(*this, data_, humanReadableText_);
}

void Code39ASCII::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    // The limit counts data bytes, not the one or two characters each becomes.
    char filtered[code39::MAX_DATA];
    const std::string_view t = keptAscii(data, code39::MAX_DATA, filtered);
    // The scanner checks what is in the symbol, so the check character covers
    // the mapped characters; the text shows it after the data as given.
    std::optional<char> check;
    code39::appendFramedFullAscii(font, t, optionOn(checkDigit_), check);
    code39::appendFramed(text, t, check);
}

std::string Code39ASCII::getHumanReadableText() const { return humanReadableText_; }

std::string Code39ASCII::filterInput(std::string data) const { return code39::filterAscii(data, code39::MAX_DATA); }

std::string Code39ASCII::getCode39ASCIIMappedString(std::string ascii) const {
    return code39::mapFullAscii(ascii);
}

int Code39ASCII::getCode39Value(char c) const { return code39::value(static_cast<unsigned char>(c)); }

std::string Code39ASCII::generateCheckDigit(std::string mapped) const {
    return std::string(1, code39::checkCharacter(mapped));
}

}  // namespace stavewise
