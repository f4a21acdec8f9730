// POSTNET: up to 11 digits and the always-present check digit, which brings
// the digit sum up to a multiple of 10.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "discrete/POSTNET.h"
#include "support/EncoderCheck.h"

namespace stavewise {
namespace {

TEST(POSTNET, Symbols) {
    struct Row {
        const char* name;
        std::string data;
        std::string text;  // the font string is "{" + text + "}"
    };
    const std::vector<Row> rows = {
        {"ZIP", "12345", "123455"},                   // 15 -> 5
        {"ZIP+4 with hyphen", "12345-6789", "1234567895"},  // 45 -> 5
        {"sum 38", "555551237", "5555512372"},        // 38 -> 2
        {"sum 10", "46", "460"},                      // 10 -> 0
        {"eleven digits", "12345678901", "123456789014"},   // 46 -> 4
        {"twelve digits cut to eleven", "123456789012", "123456789014"},
        {"empty", "", "0"},
        {"no digits", "ABC- ", "0"},
        {"9 as check digit", "1", "19"},  // 1 -> 9
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        stavewise::test::expectEncodes(POSTNET(row.data), "{" + row.text + "}", row.text);
    }
}

TEST(POSTNET, MemberOperations) {
    POSTNET encoder("");
    EXPECT_EQ(encoder.getPOSTNETValue('0'), 0);
    EXPECT_EQ(encoder.getPOSTNETValue('9'), 9);
    EXPECT_EQ(encoder.filterInput("1 2-3\xC3\xA9"), "123");
    EXPECT_EQ(encoder.generateCheckDigit(""), '0');
}

}  // namespace
}  // namespace stavewise
