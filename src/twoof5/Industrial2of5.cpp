#include "twoof5/Industrial2of5.h"

#include <algorithm>

#include "common/AppendBuffer.h"
#include "common/Filter.h"
#include "common/Option.h"
#include "twoof5/TwoOfFiveCommon.h"

namespace stavewise {

Industrial2of5::Industrial2of5(std::string data, int checkDigit) : data_(std::move(data)), checkDigit_(checkDigit) {}

// Digits are their own glyphs, so the symbol is the digit string framed; the
// check digit takes the last of the 255 places rather than growing the symbol.
std::string Industrial2of5::encode() {
    return encodeThroughAppend(*this, data_, humanReadableText_);
}

void Industrial2of5::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    const bool withCheckDigit = optionOn(checkDigit_);
    char digits[twoof5::MAX_DIGITS] = {};  // zeroed: GCC cannot see that only written bytes are read
    std::size_t count = keepBytesTo(data, isDigit, twoof5::industrialDataLimit(withCheckDigit), digits);
    if (withCheckDigit) {
        digits[count] = twoof5::checkDigit(std::string_view(digits, count));
        ++count;
    }
    const std::string_view t(digits, count);
    text.append(t);

    char* p = font.extend(t.size() + 2);
    *p++ = twoof5::PLAIN_FRAME.start;
    p = std::copy(t.begin(), t.end(), p);
    *p++ = twoof5::PLAIN_FRAME.stop;
    font.commit(p);
}

std::string Industrial2of5::getHumanReadableText() const { return humanReadableText_; }

// No limit here: encode fits the length once it knows whether a check digit
// needs a place.
std::string Industrial2of5::filterInput(std::string data) const {
    return keepDigits(data);
}

char Industrial2of5::generateCheckDigit(std::string digits) const { return twoof5::checkDigit(digits); }

}  // namespace stavewise
