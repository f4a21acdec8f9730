// EAN13. Check sums: digits at odd positions (from 0 at the left) weigh 3; the
// check digit is (10 - sum % 10) % 10.
#include <gtest/gtest.h>

#include "eanupc/EAN13.h"
#include "EanUpcRows.h"

namespace stavewise {
namespace {

using test::expectRows;

TEST(EAN13, Symbols) {
    expectRows<EAN13>({
        // Worked example: sum 89, check 1; row 4 L G L L G G.
        {"worked example", "400638133393", 0, "[0o63wp-dddjdb]", "4006381333931"},
        {"worked example extended", "400638133393", 1, "%[0o63wp-dddjdb]", "4006381333931"},
        {"option 2 is normal", "400638133393", 2, "[0o63wp-dddjdb]", "4006381333931"},
        {"option -1 is normal", "400638133393", -1, "[0o63wp-dddjdb]", "4006381333931"},
        {"empty", "", 0, "[000000-aaaaaa]", "0000000000000"},
        {"empty extended", "", 1, "![000000-aaaaaa]", "0000000000000"},
        {"no digits at all", "EAN-thirteen", 0, "[000000-aaaaaa]", "0000000000000"},
        // A wrong 13th digit is cut, not checked: sum 83, check 7; row 5 L G G L L G.
        {"wrong check digit replaced", "5901234123450", 0, "[9op23s-bcdefh]", "5901234123457"},
        // 000000000123: 1*3 + 2*1 + 3*3 = 14, check 6; row 0 is all L.
        {"short data padded", "12ab3", 0, "[000000-aabcdg]", "0000000001236"},
        {"short data padded extended", "12ab3", 1, "![000000-aabcdg]", "0000000001236"},
        // ISBN 978-0-306-40615-7: sum 93, check 7; row 9 L G G L G L.
        {"hyphens dropped", "978-0-306-40615-7", 0, "[7wo3o6-eagbfh]", "9780306406157"},
        {"hyphens dropped extended", "978-0-306-40615-7", 1, "*[7wo3o6-eagbfh]", "9780306406157"},
        {"more than 13 digits", "40063813339312345", 0, "[0o63wp-dddjdb]", "4006381333931"},
        // The UTF-8 letter e-acute (C3 A9) is dropped whole.
        {"UTF-8 bytes dropped", "4006381333\xC3\xA9" "93", 0, "[0o63wp-dddjdb]", "4006381333931"},
        // 000000000010: 1 at position 10 weighs 1, sum 1, check 9.
        {"check digit 9", "000000000010", 0, "[000000-aaabaj]", "0000000000109"},
    });
}

TEST(EAN13, MemberOperations) {
    const EAN13 encoder("", 0);
    EXPECT_EQ(encoder.filterInput(" 12\t3x\x7f\xff" "4"), "1234");
    EXPECT_EQ(encoder.generateCheckDigit("400638133393"), '1');
    EXPECT_EQ(encoder.generateCheckDigit("590123412345"), '7');
    EXPECT_EQ(encoder.generateCheckDigit("000000000000"), '0');
    EXPECT_EQ(encoder.UnicodeToUTF8(91), "[");
    EXPECT_EQ(encoder.UnicodeToUTF8(227), "\xC3\xA3");
}

}  // namespace
}  // namespace stavewise
