// Interleaved 2 of 5: check digit, even-count rule and pair characters. Check
// digits: weights 3, 1, 3, ... from the last digit; 10 - sum mod 10, or 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CodePoints.h"
#include "support/EncoderCheck.h"
#include "support/Process.h"
#include "twoof5/I2of5.h"

namespace stavewise {
namespace {

struct Row {
    const char* name;
    std::string data;
    int checkDigit;
    std::vector<unsigned> codePoints;
    std::string text;
};

using test::repeat;

TEST(I2of5, Symbols) {
    const std::vector<Row> rows = {
        // "01234567": pairs 01 23 45 67 -> 33 55 77 99
        {"odd count, check off", "1234567", 0, {123, 33, 55, 77, 99, 125}, "01234567"},
        // check 0 (sum 60); "12345670": 12 34 56 70 -> 44 66 88 102
        {"odd count, check on", "1234567", 1, {123, 44, 66, 88, 102, 125}, "12345670"},
        {"even count, check off", "123456", 0, {123, 44, 66, 88, 125}, "123456"},
        // check 5 (sum 45); "01234565": 01 23 45 65 -> 33 55 77 97
        {"even count, check on", "123456", 1, {123, 33, 55, 77, 97, 125}, "01234565"},
        {"one digit, check off", "1", 0, {123, 33, 125}, "01"},
        // check 7 (1*3 = 3); "17" -> 49
        {"one digit, check on", "1", 1, {123, 49, 125}, "17"},
        {"empty, check off", "", 0, {123, 125}, ""},
        // "0" in front and the check digit 0 of nothing: pair 00 -> 32
        {"empty, check on", "", 1, {123, 32, 125}, "00"},
        {"pairs 91 and 99", "9199", 0, {123, 191, 199, 125}, "9199"},
        {"pairs 90 and 91", "9091", 0, {123, 122, 191, 125}, "9091"},
        {"non-digits dropped", "12-34 ab\xC3\xA9", 0, {123, 44, 66, 125}, "1234"},
        {"option 2 is off", "1234567", 2, {123, 33, 55, 77, 99, 125}, "01234567"},
        {"option -1 is off", "1234567", -1, {123, 33, 55, 77, 99, 125}, "01234567"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        stavewise::test::expectEncodes(I2of5(row.data, row.checkDigit), test::fromCodePoints(row.codePoints), row.text);
    }
}

TEST(I2of5, HighPairsAreTwoBytes) {
    EXPECT_EQ(test::hex(I2of5("9199", 0).encode()), "7B C2 BF C3 87 7D");
}

TEST(I2of5, LengthLimit) {
    // 300 digits 1234567890...: the first 255 end in "...12345".
    const std::string digits = repeat("1234567890", 30);
    const std::string kept = digits.substr(0, 255);

    I2of5 off(digits, 0);
    const std::string fontOff = off.encode();
    EXPECT_EQ(off.getHumanReadableText(), "0" + kept);
    EXPECT_EQ(fontOff.size(), 128u + 2u);  // every pair 01 23 45 67 89 is ASCII

    // Check over the 255 kept digits, the last (5) weighing 3, so digits at odd
    // positions weigh 3: each full block of ten adds 3*(1+3+5+7+9) + (2+4+6+8+0)
    // = 95, 25 blocks 2375; the tail 1 2 3 4 5 adds 3*9 + 6 = 33. 2408 -> 2.
    I2of5 on(digits, 1);
    const std::string fontOn = on.encode();
    EXPECT_EQ(on.getHumanReadableText(), kept + "2");
    EXPECT_EQ(fontOn.size(), 128u + 2u);
    EXPECT_EQ(fontOn.substr(fontOn.size() - 2), "T}");  // last pair 52 -> 84
}

}  // namespace
}  // namespace stavewise
