// UPCE. Each row gives the UPC-A form u the six digits expand to, the sum of
// u with weights 3, 1, 3, ... from its first digit, the check digit
// (10 - sum % 10) % 10, and the parity row of that check digit (number
// system 0) that draws the six canonical digits.
#include <gtest/gtest.h>

#include "eanupc/UPCE.h"
#include "EanUpcRows.h"

namespace stavewise {
namespace {

using test::expectRows;

TEST(UPCE, WorkedExamplesAndStyles) {
    expectRows<UPCE>({
        // u 06510000432, sum 43, check 7, row G L G L G L.
        {"worked example", "654321", 0, "{u5s3q1}", "06543217"},
        {"worked example extended", "654321", 1, "!{u5s3q1}(", "06543217"},
        {"option 2 is normal", "654321", 2, "{u5s3q1}", "06543217"},
        {"option -1 is normal", "654321", -1, "{u5s3q1}", "06543217"},
        // u 01234500006, sum 45, check 5, row G L L G G L.
        {"second example", "123456", 0, "{p23st6}", "01234565"},
        {"second example extended", "123456", 1, "!{p23st6}&", "01234565"},
        // u all zeros, check 0, row G G G L L L.
        {"empty", "", 0, "{ooo000}", "00000000"},
        {"empty extended", "", 1, "!{ooo000}!", "00000000"},
        // u 09999900009, sum 108, check 2, row G G L L G L.
        {"all nines", "999999", 0, "{xx99x9}", "09999992"},
        {"separators dropped", "99-99 99", 0, "{xx99x9}", "09999992"},
        // Only the first six digits count: 012345, u 00123400005, sum 33,
        // check 7.
        {"eight-digit UPC-E number", "01234565", 0, "{o1q3s5}", "00123457"},
        {"twelve-digit UPC-A number", "012345678905", 0, "{o1q3s5}", "00123457"},
        // 000012: u 00020000001, sum 2 + 1*3 = 5, check 5, row G L L G G L.
        {"short data padded", "12", 0, "{o00op2}", "00000125"},
    });
}

TEST(UPCE, EveryExpansionRule) {
    expectRows<UPCE>({
        // Last digit 0-2: u = 0 d1 d2 d6 0000 d3 d4 d5.
        // u 01200000345, sum 35, check 5, row G L L G G L.
        {"last digit 0", "123450", 0, "{p23st0}", "01234505"},
        // u 06510000432 (worked example).
        {"last digit 1", "654321", 0, "{u5s3q1}", "06543217"},
        // u 01220000345, sum 37, check 3, row G G L L L G.
        {"last digit 2", "123452", 0, "{pq345q}", "01234523"},
        // Last digit 3: u = 0 d1 d2 d3 00000 d4 d5.
        // u 01230000045, sum 29, check 1, row G G L G L L.
        {"last digit 3", "123453", 0, "{pq3s53}", "01234531"},
        // Last digit 4: u = 0 d1 d2 d3 d4 00000 d5.
        // u 01234000004, sum 34, check 6, row G L L L G G.
        {"last digit 4", "123444", 0, "{p234ss}", "01234446"},
        // Last digit 5-9: u = 0 d1 d2 d3 d4 d5 0000 d6.
        // u 01234500005, sum 42, check 8, row G L G L L G.
        {"last digit 5", "123455", 0, "{p2r45t}", "01234558"},
        // u 01234500006 (second example).
        {"last digit 6", "123456", 0, "{p23st6}", "01234565"},
        // u 01234500007, sum 48, check 2, row G G L L G L.
        {"last digit 7", "123457", 0, "{pq34t7}", "01234572"},
        // u 01234500008, sum 51, check 9, row G L L G L G.
        {"last digit 8", "123458", 0, "{p23s5w}", "01234589"},
        // u 01234500009, sum 54, check 6, row G L L L G G.
        {"last digit 9", "123459", 0, "{p234tx}", "01234596"},
    });
}

TEST(UPCE, NonCanonicalDataMadeCanonical) {
    expectRows<UPCE>({
        // Last digit 3 with d3 0, 1 or 2: the manufacturer number ends in d3 00,
        // which the last-digit-0..2 rule writes as d1 d2 d4 d5 0 d3.
        // u 01200000045, sum 26, check 4, row G L G G L L.
        {"3 with d3 = 0", "120453", 0, "{p2os50}", "01204504"},
        // u 01210000045, sum 27, check 3, row G G L L L G.
        {"3 with d3 = 1", "121453", 0, "{pq045p}", "01204513"},
        // u 01220000045, sum 28, check 2, row G G L L G L.
        {"3 with d3 = 2", "122453", 0, "{pq04t2}", "01204522"},
        // Last digit 4 with d4 0: u 01230000005 has four zeros after 0123,
        // the last-digit-3 rule. Sum 25, check 5, row G L L G G L.
        {"4 with d4 = 0", "123054", 0, "{p23ot3}", "01230535"},
        // Last digit 5-9 with d5 0: u 01234000005, the last-digit-4 rule.
        // Sum 37, check 3, row G G L L L G.
        {"5 with d5 = 0", "123405", 0, "{pq345s}", "01234543"},
        // u 00000000005: five zeros after the number system, the
        // last-digit-0 rule. Sum 15, check 5, row G L L G G L.
        {"000005", "000005", 0, "{o00ot0}", "00000505"},
        {"000005 extended", "000005", 1, "!{o00ot0}&", "00000505"},
    });
}

TEST(UPCE, MemberOperations) {
    const UPCE encoder("", 0);
    EXPECT_EQ(encoder.filterInput("65-43 21"), "654321");
    EXPECT_EQ(encoder.generateCheckDigit("06510000432"), '7');
    EXPECT_EQ(encoder.generateCheckDigit("00000000000"), '0');
    EXPECT_EQ(encoder.UnicodeToUTF8(125), "}");
}

}  // namespace
}  // namespace stavewise
