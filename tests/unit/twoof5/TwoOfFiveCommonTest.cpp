// The shared two-of-five pieces: digit-pair characters, the 3-1 weighted check
// digit and the digit filter, reached through the member operations the
// classes must offer. Check sums are worked out in the comments (weights 3, 1,
// 3, ... from the last digit; check = 10 - sum mod 10, or 0).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Process.h"
#include "twoof5/I2of5.h"
#include "twoof5/ITF14.h"
#include "twoof5/Industrial2of5.h"
#include "twoof5/TwoOfFiveCommon.h"

namespace stavewise {
namespace {

TEST(TwoOfFiveCommon, PairCharacters) {
    struct Row {
        int pairValue;
        int codePoint;
    };
    // 0..90 follow ASCII from the space; 91..99 continue at 191 ("¿".."Ç").
    const std::vector<Row> rows = {{0, 32}, {1, 33},   {90, 122}, {91, 191},
                                   {95, 195}, {99, 199}, {-1, -1}, {100, -1}};
    I2of5 i2of5("", 0);
    ITF14 itf14("", 0, 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pairValue);
        EXPECT_EQ(twoof5::pairCharacter(row.pairValue), row.codePoint);
        EXPECT_EQ(i2of5.getI2of5Character(row.pairValue), row.codePoint);
        EXPECT_EQ(itf14.getI2of5Character(row.pairValue), row.codePoint);
    }
    EXPECT_EQ(test::hex(i2of5.UnicodeToUTF8(199)), "C3 87");
    EXPECT_EQ(test::hex(itf14.UnicodeToUTF8(191)), "C2 BF");
}

TEST(TwoOfFiveCommon, CheckDigit) {
    struct Row {
        const char* digits;
        char check;
    };
    const std::vector<Row> rows = {
        {"", '0'},                 // empty sum 0
        {"1", '7'},                // 1*3 = 3 -> 7
        {"7", '9'},                // 7*3 = 21 -> 9, the largest check digit
        {"1234567", '0'},          // 7*3+6+5*3+4+3*3+2+1*3 = 60 -> 0
        {"01234567", '0'},         // a leading zero weighs nothing
        {"123456", '5'},           // 6*3+5+4*3+3+2*3+1 = 45 -> 5
        {"1540014128876", '3'},    // GS1 ITF-14 example: 97 -> 3
        {"15400141288763", '0'},   // 3*3+6+7*3+8+8*3+2+1*3+4+1*3+0+0+4+5*3+1 = 100 -> 0
    };
    I2of5 i2of5("", 0);
    ITF14 itf14("", 0, 0);
    Industrial2of5 industrial("", 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.digits);
        EXPECT_EQ(i2of5.generateCheckDigit(row.digits), row.check);
        EXPECT_EQ(itf14.generateCheckDigit(row.digits), row.check);
        EXPECT_EQ(industrial.generateCheckDigit(row.digits), row.check);
    }
}

TEST(TwoOfFiveCommon, FilterKeepsDigitsOnly) {
    const std::string mixed = std::string("1a2 3-4\t5\xC3\xA9", 11) + std::string(1, '\0') + "6\xFF" "7";
    I2of5 i2of5("", 0);
    ITF14 itf14("", 0, 0);
    Industrial2of5 industrial("", 0);
    EXPECT_EQ(i2of5.filterInput(mixed), "1234567");
    EXPECT_EQ(itf14.filterInput(mixed), "1234567");
    EXPECT_EQ(industrial.filterInput(mixed), "1234567");

    // The interleaved filter stops at 255 digits, non-digits after them
    // uncounted; the Industrial filter leaves the cut to encode.
    const std::string many = "x" + std::string(300, '8');
    EXPECT_EQ(i2of5.filterInput(many), std::string(255, '8'));
    EXPECT_EQ(itf14.filterInput(many), std::string(255, '8'));
    EXPECT_EQ(industrial.filterInput(many), std::string(300, '8'));
}

}  // namespace
}  // namespace stavewise
