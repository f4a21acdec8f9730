// Codabar: filter only; the data carries its own start/stop letters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "discrete/Codabar.h"
#include "support/EncoderCheck.h"

namespace stavewise {
namespace {

// Runs each row through a fresh encoder and expects one string as both font string and readable
// text, so nothing is framed, padded or given a check digit. Letters A to D survive at any
// position, while lower-case ones are dropped.
TEST(Codabar, Symbols) {
    struct Row {
        const char* name;
        std::string data;
        std::string font;  // also the human-readable text
    };
    // The literal is split before "7" because a hex escape takes in every hex digit after it, so
    // \xA97 would be read as one character.
    const std::vector<Row> rows = {
        {"framed by the data", "A40156B", "A40156B"},
        {"lower-case start letters dropped", "a1-2b", "1-2"},
        {"no start or stop added", "40156", "40156"},
        {"whole set kept", "0123456789ABCD-.$/+:", "0123456789ABCD-.$/+:"},
        {"start letters mid-data kept", "1A2B3C4D5", "1A2B3C4D5"},
        {"outside the set dropped", "1E2N3T4*5 6\xC3\xA9" "7", "1234567"},
        {"empty", "", ""},
        {"300 characters cut to 255", std::string(300, '$'), std::string(255, '$')},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        stavewise::test::expectEncodes(Codabar(row.data), row.font, row.font);
    }
}

TEST(Codabar, Values) {
    // Empty data will do, since the calls below pass their own input.
    Codabar encoder("");
    EXPECT_EQ(encoder.getCodeCodabarValue('0'), 0);
    EXPECT_EQ(encoder.getCodeCodabarValue('9'), 9);
    EXPECT_EQ(encoder.getCodeCodabarValue('A'), 10);
    EXPECT_EQ(encoder.getCodeCodabarValue('D'), 13);
    EXPECT_EQ(encoder.getCodeCodabarValue('-'), 14);
    EXPECT_EQ(encoder.getCodeCodabarValue(':'), 19);
    // -1 marks a character outside the set. '\xC3' is negative where char is signed, and int(c)
    // keeps '\0' readable in a failure message.
    for (char c : {'a', 'd', 'E', '*', ' ', '\0', '\xC3'}) EXPECT_EQ(encoder.getCodeCodabarValue(c), -1) << int(c);
    EXPECT_EQ(encoder.filterInput("a1-2b"), "1-2");
}

}  // namespace
}  // namespace stavewise
