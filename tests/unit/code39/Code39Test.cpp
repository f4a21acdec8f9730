// Code39. Check characters are worked out in the comments: the sum of the
// Code 39 values (0-9 = 0..9, A-Z = 10..35, "-" 36, "." 37, space 38, "$" 39,
// "/" 40, "+" 41, "%" 42) modulo 43, read back through the same table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code39/Code39.h"
#include "support/EncoderCheck.h"

namespace stavewise {
namespace {

struct Row {
    const char* name;
    std::string data;
    int option;
    std::string font;  // also the human-readable text
};

TEST(Code39, Symbols) {
    const std::vector<Row> rows = {
        // 12 + 24 + 13 + 14 + 38 + 3 + 9 = 113 = 2*43 + 27 -> "R"
        {"worked example", "CODE 39", 1, "*CODE 39R*"},
        {"check off", "CODE 39", 0, "*CODE 39*"},
        {"option 2 is off", "CODE 39", 2, "*CODE 39*"},
        {"option -1 is off", "CODE 39", -1, "*CODE 39*"},
        {"empty, check off", "", 0, "**"},
        // sum 0 -> "0"
        {"empty, check on", "", 1, "*0*"},
        // only "39" is kept: 3 + 9 = 12 -> "C"
        {"lower case dropped", "code39", 1, "*39C*"},
        {"asterisk dropped", "A*B", 0, "*AB*"},
        // 10 + 11 = 21 -> "L"
        {"tab, UTF-8 letter and 128..255 dropped", "A\t\xC3\xA9" "B\xFF", 1, "*ABL*"},
        // 39 + 42 + 41 + 40 = 162 = 3*43 + 33 -> "X"
        {"$ % + / are data", "$%+/", 1, "*$%+/X*"},
        // 35 + 8 = 43 -> 0 -> "0"
        {"sum a multiple of 43", "Z8", 1, "*Z80*"},
        // 35 + 3 = 38 -> space, just before the closing "*"
        {"check is a space", "Z3", 1, "*Z3 *"},
        // 35 + 7 = 42 -> "%", the last value
        {"check is the last value", "Z7", 1, "*Z7%*"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        stavewise::test::expectEncodes(Code39(row.data, row.option), row.font, row.font);
    }
}

TEST(Code39, KeepsThe255FirstAcceptedCharacters) {
    // 300 digits 0123456789..., each after a lower-case letter that must not
    // count towards the limit.
    std::string data;
    std::string digits;
    for (int i = 0; i < 300; ++i) {
        data += 'x';
        data += static_cast<char>('0' + i % 10);
        digits += static_cast<char>('0' + i % 10);
    }
    const std::string kept = digits.substr(0, 255);

    Code39 off(data, 0);
    EXPECT_EQ(off.encode(), "*" + kept + "*");
    EXPECT_EQ(off.getHumanReadableText().size(), 257u);

    // 25 runs of 0..9 (45 each) and 0..4: 1125 + 10 = 1135 = 26*43 + 17 -> "H"
    Code39 on(data, 1);
    EXPECT_EQ(on.encode(), "*" + kept + "H*");
    EXPECT_EQ(on.getHumanReadableText().size(), 258u);
}

TEST(Code39, MemberOperations) {
    Code39 encoder("", 0);
    const std::string set = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        const std::size_t at = set.find(c);
        const int expected = at == std::string::npos ? -1 : static_cast<int>(at);
        EXPECT_EQ(encoder.getCode39Value(c), expected) << "byte " << b;
    }
    EXPECT_EQ(encoder.generateCheckDigit("CODE 39"), "R");
    EXPECT_EQ(encoder.generateCheckDigit(""), "0");
    EXPECT_EQ(encoder.filterInput("co*DE \xC3\xA9-9"), "DE -9");
}

}  // namespace
}  // namespace stavewise
