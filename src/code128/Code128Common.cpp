#include "code128/Code128Common.h"

#include "common/UnicodeToUTF8.h"

namespace stavewise::code128 {

int checkCharacterC(std::string_view evenDigits) {
    long sum = START_C;
    long weight = 1;
    for (std::size_t i = 0; i + 1 < evenDigits.size(); i += 2)
        sum += weight++ * pairValue(evenDigits[i], evenDigits[i + 1]);
    return character(static_cast<int>(sum % CHECK_MODULUS));
}

void appendPairs(std::string& out, std::string_view evenDigits) {
    for (std::size_t i = 0; i + 1 < evenDigits.size(); i += 2)
        appendUTF8(out, static_cast<unsigned>(character(pairValue(evenDigits[i], evenDigits[i + 1]))));
}

}  // namespace stavewise::code128
