#include "code128/Code128C.h"

#include "code128/Code128Common.h"
#include "common/Filter.h"
#include "common/UnicodeToUTF8.h"

namespace stavewise {

Code128C::Code128C(std::string data) : data_(std::move(data)) {}

std::string Code128C::encode() {
    std::string t = filterInput(data_);
    if (t.size() > code128::MAX_DIGITS_C) t.resize(code128::MAX_DIGITS_C);
    if (t.size() % 2 != 0) t.insert(t.begin(), '0');
    humanReadableText_ = t;

    std::string symbol;
    symbol.reserve(t.size() + 6);  // a pair is at most two bytes; so are start, check and stop
    appendUTF8(symbol, static_cast<unsigned>(code128::character(code128::START_C)));
    code128::appendPairs(symbol, t);
    appendUTF8(symbol, static_cast<unsigned>(code128::checkCharacterC(t)));
    appendUTF8(symbol, static_cast<unsigned>(code128::character(code128::STOP)));
    return symbol;
}

std::string Code128C::getHumanReadableText() const { return humanReadableText_; }

std::string Code128C::filterInput(std::string data) const {
    keepBytesInPlace(data, isDigit);
    return data;
}

int Code128C::getCode128CCharacter(int value) const { return code128::character(value); }

int Code128C::generateCheckDigit(std::string evenDigits) const { return code128::checkCharacterC(evenDigits); }

std::string Code128C::UnicodeToUTF8(unsigned int codePoint) const { return stavewise::UnicodeToUTF8(codePoint); }

}  // namespace stavewise
