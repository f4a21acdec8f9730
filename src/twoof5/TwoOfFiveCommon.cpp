#include "twoof5/TwoOfFiveCommon.h"

#include "common/AppendBuffer.h"
#include "common/CheckDigit.h"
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
    return complementDigit(sum);
}

void appendInterleavedSymbol(std::string_view data, bool withCheckDigit, Frame frame, AppendBuffer& font,
                             AppendBuffer& text) {
    // The digits go in after one spare byte, where an odd count gets its "0".
    char buffer[MAX_DIGITS + 2] = {};  // zeroed: GCC cannot see that only written bytes are read
    char* const digits = buffer + 1;
    std::size_t count = keepBytesTo(data, isDigit, MAX_DIGITS, digits);
    if (withCheckDigit) {
        digits[count] = checkDigit(std::string_view(digits, count));
        ++count;
    }
    std::string_view drawn(digits, count);
    if (count % 2 != 0) {
        buffer[0] = '0';
        drawn = std::string_view(buffer, count + 1);
    }
    text.append(drawn);

    char* p = font.extend(drawn.size() + 2);  // one pair is at most two bytes; start and stop one each
    *p++ = frame.start;
    for (std::size_t i = 0; i + 1 < drawn.size(); i += 2) {
        const int pairValue = (drawn[i] - '0') * 10 + (drawn[i + 1] - '0');
        p = writeUTF8(p, static_cast<unsigned>(pairCharacter(pairValue)));
    }
    *p++ = frame.stop;
    font.commit(p);
}

}  // namespace stavewise::twoof5
