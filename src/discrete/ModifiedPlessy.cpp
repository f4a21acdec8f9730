#include "discrete/ModifiedPlessy.h"

#include <cstddef>
#include <string_view>

#include "common/Filter.h"
#include "common/Option.h"
#include "discrete/DiscreteCommon.h"

namespace stavewise {

namespace {

// The Modified Plessey modulo 10: from the last digit leftwards, every other
// digit (last, third-last, ...) is collected into a number that is doubled,
// and the digits of the doubled number are added to the other digits.
// Doubling a decimal number digit by digit, a digit d gives 2d and a carry
// exactly when d >= 5 (2d + 1 < 10 for d <= 4), and each carry lowers the
// digit sum by 9. So the digit sum of the doubled number is the sum of 2d, or
// 2d - 9 for d >= 5, over the collected digits: the same sum for any length
// and with no number that can overflow.
char plesseyCheckDigit(std::string_view digits) {
    int sum = 0;
    bool collected = true;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it, collected = !collected) {
        const int d = *it - '0';
        sum += collected ? (d >= 5 ? 2 * d - 9 : 2 * d) : d;
    }
    return complementDigit(sum);
}

}  // namespace

ModifiedPlessy::ModifiedPlessy(std::string data, int checkDigit) : data_(std::move(data)), checkDigit_(checkDigit) {}

std::string ModifiedPlessy::encode() {
    return encodeThroughAppend(*this, data_, humanReadableText_);
}

void ModifiedPlessy::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    const bool withCheckDigit = optionOn(checkDigit_);
    char digits[discrete::PLESSEY_MAX_DIGITS];
    std::size_t count = keepBytesTo(data, isDigit, discrete::plesseyDataLimit(withCheckDigit), digits);
    if (withCheckDigit) {
        digits[count] = plesseyCheckDigit(std::string_view(digits, count));
        ++count;
    }
    discrete::appendDigits(std::string_view(digits, count), font, text);
}

std::string ModifiedPlessy::getHumanReadableText() const { return humanReadableText_; }

std::string ModifiedPlessy::filterInput(std::string data) const { return keepDigits(data); }

char ModifiedPlessy::generateCheckDigit(std::string digits) const { return plesseyCheckDigit(digits); }

}  // namespace stavewise
