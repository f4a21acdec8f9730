#include "twoof5/ITF14.h"

#include "common/Filter.h"
#include "common/Option.h"
#include "common/UnicodeToUTF8.h"
#include "twoof5/TwoOfFiveCommon.h"

namespace stavewise {

ITF14::ITF14(std::string data, int checkDigit, int bearerRectangle)
    : data_(std::move(data)), checkDigit_(checkDigit), bearerRectangle_(bearerRectangle) {}

std::string ITF14::encode() {
    return encodeThroughAppend(*this, data_, humanReadableText_);
}

void ITF14::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    const twoof5::Frame frame = optionOn(bearerRectangle_) ? twoof5::BEARER_RECTANGLE_FRAME : twoof5::PLAIN_FRAME;
    twoof5::appendInterleavedSymbol(data, optionOn(checkDigit_), frame, font, text);
}

std::string ITF14::getHumanReadableText() const { return humanReadableText_; }

std::string ITF14::filterInput(std::string data) const { return keepDigits(data, twoof5::MAX_DIGITS); }

char ITF14::generateCheckDigit(std::string digits) const { return twoof5::checkDigit(digits); }

int ITF14::getI2of5Character(int pairValue) const { return twoof5::pairCharacter(pairValue); }

std::string ITF14::UnicodeToUTF8(unsigned int codePoint) const { return stavewise::UnicodeToUTF8(codePoint); }

}  // namespace stavewise
