#include "code39/Code39.h"

#include <optional>

#include "code39/Code39Common.h"
#include "common/Option.h"

namespace stavewise {

Code39::Code39(std::string data, int checkDigit) : data_(std::move(data)), checkDigit_(checkDigit) {}

std::string Code39::encode() {
    const std::string t = code39::filter(data_);
    std::optional<char> check;
    if (optionOn(checkDigit_)) check = code39::checkCharacter(t);
    humanReadableText_ = code39::framed(t, check);
    return humanReadableText_;
}

std::string Code39::getHumanReadableText() const { return humanReadableText_; }

std::string Code39::filterInput(std::string data) const { return code39::filter(data); }

int Code39::getCode39Value(char c) const { return code39::value(static_cast<unsigned char>(c)); }

std::string Code39::generateCheckDigit(std::string filtered) const {
    return std::string(1, code39::checkCharacter(filtered));
}

}  // namespace stavewise
