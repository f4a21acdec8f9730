#include "twoof5/I2of5.h"

#include "common/Filter.h"
#include "common/Option.h"
#include "common/UnicodeToUTF8.h"
#include "twoof5/TwoOfFiveCommon.h"

namespace stavewise {

I2of5::I2of5(std::string data, int checkDigit) : data_(std::move(data)), checkDigit_(checkDigit) {}

std::string I2of5::encode() {
    return encodeThroughAppend(*this, data_, humanReadableText_);
}

void I2of5::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    twoof5::appendInterleavedSymbol(data, optionOn(checkDigit_), twoof5::PLAIN_FRAME, font, text);
}

std::string I2of5::getHumanReadableText() const { return humanReadableText_; }

std::string I2of5::filterInput(std::string data) const { return keepDigits(data, twoof5::MAX_DIGITS); }

char I2of5::generateCheckDigit(std::string digits) const { return twoof5::checkDigit(digits); }

int I2of5::getI2of5Character(int pairValue) const { return twoof5::pairCharacter(pairValue); }

std::string I2of5::UnicodeToUTF8(unsigned int codePoint) const { return stavewise::UnicodeToUTF8(codePoint); }

}  // namespace stavewise
