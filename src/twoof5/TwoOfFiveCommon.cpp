#include "twoof5/TwoOfFiveCommon.h"

#include "common/Filter.h"
#include "common/UnicodeToUTF8.h"

namespace stavewise::twoof5 {

char checkDigit(std::string_view digits) {
    int sum = 0;
    int weight = 3;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        sum += weight * (*it - '0');
        weight = 4 - weight;
    }
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

std::string interleavedSymbol(std::string_view data, bool withCheckDigit, Frame frame, std::string& hrt) {
    hrt = keepDigits(data, MAX_DIGITS);
    if (withCheckDigit) hrt.push_back(checkDigit(hrt));
    if (hrt.size() % 2 != 0) hrt.insert(hrt.begin(), '0');

    std::string symbol;
    symbol.reserve(hrt.size() + 2);  // one pair is at most two bytes; start and stop one each
    symbol.push_back(frame.start);
    for (std::size_t i = 0; i + 1 < hrt.size(); i += 2) {
        const int pairValue = (hrt[i] - '0') * 10 + (hrt[i + 1] - '0');
        appendUTF8(symbol, static_cast<unsigned>(pairCharacter(pairValue)));
    }
    symbol.push_back(frame.stop);
    return symbol;
}

}  // namespace stavewise::twoof5
