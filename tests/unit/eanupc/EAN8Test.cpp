// EAN8. Check sums: weights 3, 1, 3, ... from the first digit; the check digit
// is (10 - sum % 10) % 10.
#include <gtest/gtest.h>

#include "eanupc/EAN8.h"
#include "EanUpcRows.h"

namespace stavewise {
namespace {

using test::expectRows;

TEST(EAN8, Symbols) {
    expectRows<EAN8>({
        // Worked example: 27 + 6 + 9 + 8 + 15 + 0 + 21 = 86, check 4.
        {"worked example", "9638507", 0, "[9638-fahe]", "96385074"},
        // EAN-8 has no extended layout: every option gives the same symbol.
        {"option 1 changes nothing", "9638507", 1, "[9638-fahe]", "96385074"},
        {"option 2 changes nothing", "9638507", 2, "[9638-fahe]", "96385074"},
        {"option -1 changes nothing", "9638507", -1, "[9638-fahe]", "96385074"},
        {"empty", "", 0, "[0000-aaaa]", "00000000"},
        {"wrong check digit replaced", "96385070", 0, "[9638-fahe]", "96385074"},
        {"separators and surplus dropped", "963-8507-0123", 0, "[9638-fahe]", "96385074"},
        // 0001234: 1 + 2*3 + 3 + 4*3 = 22, check 8.
        {"short data padded", "1234", 0, "[0001-cdei]", "00012348"},
        // 0000010: the 1 weighs 1, sum 1, check 9.
        {"check digit 9", "0000010", 0, "[0000-abaj]", "00000109"},
    });
}

TEST(EAN8, MemberOperations) {
    const EAN8 encoder("", 1);
    EXPECT_EQ(encoder.filterInput("96 385 07"), "9638507");
    EXPECT_EQ(encoder.generateCheckDigit("9638507"), '4');
    EXPECT_EQ(encoder.generateCheckDigit("0000000"), '0');
    EXPECT_EQ(encoder.UnicodeToUTF8(45), "-");
}

}  // namespace
}  // namespace stavewise
