#include "twoof5/Industrial2of5.h"

#include "common/Filter.h"
#include "common/Option.h"
#include "twoof5/TwoOfFiveCommon.h"

namespace stavewise {

Industrial2of5::Industrial2of5(std::string data, int checkDigit) : data_(std::move(data)), checkDigit_(checkDigit) {}

// Digits are their own glyphs, so the symbol is the digit string framed; the
// check digit takes the last of the 255 places rather than growing the symbol.
std::string Industrial2of5::encode() {
    const bool withCheckDigit = optionOn(checkDigit_);
    std::string t = keepDigits(data_, withCheckDigit ? twoof5::MAX_DIGITS - 1 : twoof5::MAX_DIGITS);
    if (withCheckDigit) t.push_back(twoof5::checkDigit(t));
    humanReadableText_ = t;

    std::string symbol;
    symbol.reserve(t.size() + 2);
    symbol.push_back(twoof5::PLAIN_FRAME.start);
    symbol += t;
    symbol.push_back(twoof5::PLAIN_FRAME.stop);
    return symbol;
}

std::string Industrial2of5::getHumanReadableText() const { return humanReadableText_; }

// No limit here: encode fits the length once it knows whether a check digit
// needs a place.
std::string Industrial2of5::filterInput(std::string data) const {
    return keepDigits(data);
}

char Industrial2of5::generateCheckDigit(std::string digits) const { return twoof5::checkDigit(digits); }

}  // namespace stavewise
