// Code39ASCII. Check characters are the Code 39 sum of the mapped characters
// modulo 43, worked out in the comments ("+" 41, "/" 40, "$" 39, "%" 42, A-Z
// 10..35).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code39/Code39ASCII.h"
#include "support/EncoderCheck.h"

namespace stavewise {
namespace {

struct Row {
    const char* name;
    std::string data;
    int option;
    std::string font;
    std::string text;
};

TEST(Code39ASCII, Symbols) {
    const std::vector<Row> rows = {
        // "C+O+D+E39": 12 + 41 + 24 + 41 + 13 + 41 + 14 + 3 + 9 = 198 = 4*43 + 26 -> "Q"
        {"worked example", "Code39", 1, "*C+O+D+E39Q*", "*Code39Q*"},
        {"empty, check off", "", 0, "**", "**"},
        {"empty, check on", "", 1, "*0*", "*0*"},
        {"lower case is shifted", "a", 0, "*+A*", "*a*"},
        {"option 2 is off", "a", 2, "*+A*", "*a*"},
        {"option -1 is off", "a", -1, "*+A*", "*a*"},
        {"asterisk is data", "*", 0, "*/J*", "***"},
        // "/D/E/K/O": 4*40 + 13 + 14 + 20 + 24 = 231 = 5*43 + 16 -> "G"
        {"$ % + / are shifted", "$%+/", 1, "*/D/E/K/OG*", "*$%+/G*"},
        // "$I": 39 + 18 = 57 = 43 + 14 -> "E"
        {"tab", "\t", 1, "*$IE*", "*\tE*"},
        {"NUL", std::string(1, '\0'), 0, "*%U*", std::string("*\0*", 3)},
        {"UTF-8 letter and 128..255 dropped", "A\xC3\xA9\x80", 0, "*A*", "*A*"},
        // "+AZ": 41 + 10 + 35 = 86 = 2*43 -> "0"; over the data itself it would not be valued
        {"check over the mapped characters is 0", "aZ", 1, "*+AZ0*", "*aZ0*"},
        // "+AU": 41 + 10 + 30 = 81 = 43 + 38 -> space
        {"check is a space", "aU", 1, "*+AU *", "*aU *"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        stavewise::test::expectEncodes(Code39ASCII(row.data, row.option), row.font, row.text);
    }
}

TEST(Code39ASCII, LimitCountsDataBytesNotMappedCharacters) {
    // The two bytes of "é" are dropped without counting; then 255 of the 300
    // letters are kept and each becomes two characters.
    const std::string data = "\xC3\xA9" + std::string(300, 'a');
    std::string mapped;
    for (int i = 0; i < 255; ++i) mapped += "+A";

    Code39ASCII off(data, 0);
    EXPECT_EQ(off.encode(), "*" + mapped + "*");
    EXPECT_EQ(off.getHumanReadableText(), "*" + std::string(255, 'a') + "*");

    // 255 * (41 + 10) = 13005 = 302*43 + 19 -> "J"
    Code39ASCII on(data, 1);
    const std::string font = on.encode();
    EXPECT_EQ(font, "*" + mapped + "J*");
    EXPECT_EQ(font.size(), 513u);
    EXPECT_EQ(on.getHumanReadableText(), "*" + std::string(255, 'a') + "J*");
}

// The full ASCII table as the standard lists it, range by range: codes and
// letters run in step.
struct Range {
    int first;
    int last;
    const char* prefix;  // "" where the character stands for itself
    char firstLetter;    // letter of the first code, 0 for "itself"
};

const std::vector<Range> FULL_ASCII_RANGES = {
    {0, 0, "%", 'U'},    {1, 26, "$", 'A'},   {27, 31, "%", 'A'},  {32, 32, "", 0},
    {33, 44, "/", 'A'},  {45, 46, "", 0},     {47, 47, "/", 'O'},  {48, 57, "", 0},
    {58, 58, "/", 'Z'},  {59, 63, "%", 'F'},  {64, 64, "%", 'V'},  {65, 90, "", 0},
    {91, 95, "%", 'K'},  {96, 96, "%", 'W'},  {97, 122, "+", 'A'}, {123, 127, "%", 'P'},
};

TEST(Code39ASCII, FullAsciiTable) {
    Code39ASCII encoder("", 0);
    int next = 0;
    for (const Range& range : FULL_ASCII_RANGES) {
        ASSERT_EQ(range.first, next);
        for (int code = range.first; code <= range.last; ++code) {
            const std::string expected = range.firstLetter == 0
                                             ? std::string(1, static_cast<char>(code))
                                             : range.prefix + std::string(1, static_cast<char>(range.firstLetter + (code - range.first)));
            EXPECT_EQ(encoder.getCode39ASCIIMappedString(std::string(1, static_cast<char>(code))), expected)
                << "code " << code;
        }
        next = range.last + 1;
    }
    EXPECT_EQ(next, 128);
    EXPECT_EQ(encoder.getCode39ASCIIMappedString("a$ \x7f"), "+A/D %T");
}

TEST(Code39ASCII, MemberOperations) {
    Code39ASCII encoder("", 0);
    EXPECT_EQ(encoder.getCode39Value('%'), 42);
    EXPECT_EQ(encoder.getCode39Value('a'), -1);
    EXPECT_EQ(encoder.getCode39Value('*'), -1);
    EXPECT_EQ(encoder.generateCheckDigit("C+O+D+E39"), "Q");
    EXPECT_EQ(encoder.filterInput("a\xC3\xA9*\x7f"), "a*\x7f");
}

}  // namespace
}  // namespace stavewise
