// UPCA. Check sums: digits at even positions (from 0 at the left) weigh 3; the
// check digit is (10 - sum % 10) % 10.
#include <gtest/gtest.h>

#include "eanupc/UPCA.h"
#include "EanUpcRows.h"

namespace stavewise {
namespace {

using test::expectRows;

TEST(UPCA, Symbols) {
    expectRows<UPCA>({
        // Worked example: sum 58, check 2.
        {"worked example", "03600029145", 0, "[036000-cjbefc]", "036000291452"},
        {"worked example extended", "03600029145", 1, "![A36000-cjbeft]#", "036000291452"},
        {"option 2 is normal", "03600029145", 2, "[036000-cjbefc]", "036000291452"},
        {"option -1 is normal", "03600029145", -1, "[036000-cjbefc]", "036000291452"},
        {"empty", "", 0, "[000000-aaaaaa]", "000000000000"},
        {"empty extended", "", 1, "![A00000-aaaaar]!", "000000000000"},
        {"wrong check digit replaced", "036000291459", 0, "[036000-cjbefc]", "036000291452"},
        {"spaces dropped, 12th digit cut", "0 36000 29145 2", 0, "[036000-cjbefc]", "036000291452"},
        {"spaces dropped extended", "0 36000 29145 2", 1, "![A36000-cjbeft]#", "036000291452"},
        {"more than 12 digits", "0360002914525555", 0, "[036000-cjbefc]", "036000291452"},
        // 00000000010: the 1 at position 9 weighs 1, sum 1, check 9 (123 inside,
        // 42 outside).
        {"short data, check 9", "10", 0, "[000000-aaabaj]", "000000000109"},
        {"short data, check 9 extended", "10", 1, "![A00000-aaaba{]*", "000000000109"},
        // 12345678901: 3*(1+3+5+7+9+1) + (2+4+6+8+0) = 78 + 20 = 98, check 2.
        // Extended: outside 1 is 34, first digit 1 inside is 66 'B', check 2
        // inside is 116 't', outside 35.
        {"number system 1", "12345678901", 0, "[123456-hijabc]", "123456789012"},
        {"number system 1 extended", "12345678901", 1, "\"[B23456-hijabt]#", "123456789012"},
    });
}

TEST(UPCA, MemberOperations) {
    const UPCA encoder("", 0);
    EXPECT_EQ(encoder.filterInput("0 36000-29145"), "03600029145");
    EXPECT_EQ(encoder.generateCheckDigit("03600029145"), '2');
    EXPECT_EQ(encoder.generateCheckDigit("00000000000"), '0');
    EXPECT_EQ(encoder.UnicodeToUTF8(123), "{");
}

}  // namespace
}  // namespace stavewise
