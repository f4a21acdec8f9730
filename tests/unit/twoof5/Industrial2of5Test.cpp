// Industrial 2 of 5: one glyph per digit, no pairing. Check digits as for
// Interleaved 2 of 5: weights 3, 1, ... from the last digit; 10 - sum mod 10.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EncoderCheck.h"
#include "support/Process.h"
#include "twoof5/Industrial2of5.h"

namespace stavewise {
namespace {

using test::repeat;

struct Row {
    const char* name;
    std::string data;
    int checkDigit;
    std::string text;  // the font string is "{" + text + "}"
};

TEST(Industrial2of5, Symbols) {
    // 300 digits 1234567890...; the first 254 end in "...1234". Their check:
    // the last digit (4, at an even position) weighs 3, so even positions weigh
    // 3: each block of ten adds 3*(2+4+6+8+0) + (1+3+5+7+9) = 85, 25 blocks
    // 2125; the tail 1 2 3 4 adds 3*6 + 4 = 22. 2147 -> 3.
    const std::string digits = repeat("1234567890", 30);
    const std::vector<Row> rows = {
        {"check on", "1234567", 1, "12345670"},  // sum 60 -> 0
        {"check off", "1234567", 0, "1234567"},
        {"odd count gets no leading zero", "123", 0, "123"},
        {"empty, check off", "", 0, ""},
        {"empty, check on", "", 1, "0"},
        {"9 as check digit", "7", 1, "79"},  // 7*3 = 21 -> 9
        {"non-digits dropped", "1a2 3\xC3\xA9-", 0, "123"},
        {"option 2 is off", "1234567", 2, "1234567"},
        {"option -1 is off", "1234567", -1, "1234567"},
        {"300 digits, check off", digits, 0, digits.substr(0, 255)},
        {"300 digits, check on", digits, 1, digits.substr(0, 254) + "3"},
        {"255 digits, check off", digits.substr(0, 255), 0, digits.substr(0, 255)},
        {"255 digits, check on drops the 255th", digits.substr(0, 255), 1, digits.substr(0, 254) + "3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        stavewise::test::expectEncodes(Industrial2of5(row.data, row.checkDigit), "{" + row.text + "}", row.text);
    }
}

}  // namespace
}  // namespace stavewise
