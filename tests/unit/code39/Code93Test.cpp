// Code93. Check characters are worked out in the comments. Values: 0-9 = 0..9,
// A-Z = 10..35, "-" 36, "." 37, space 38, "$" 39, "/" 40, "+" 41, "%" 42, and
// the shifts ($) (%) (/) (+) = 43..46 drawn at 193..196. Both sums run over
// the translated characters from the right: C with weights 1..20, K with
// weights 2..15, 1..15, ... plus C itself; each modulo 47.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code39/Code93.h"
#include "support/CodePoints.h"
#include "support/EncoderCheck.h"
#include "support/Process.h"

namespace stavewise {
namespace {

constexpr unsigned START = 197;
constexpr unsigned STOP = 198;

struct Row {
    const char* name;
    std::string data;
    int option;
    std::vector<unsigned> codePoints;
    std::string text;
};

std::vector<unsigned> codePointsOf(const std::string& ascii) { return {ascii.begin(), ascii.end()}; }

// START, the given code points, STOP.
std::vector<unsigned> symbol(std::vector<unsigned> body) {
    body.insert(body.begin(), START);
    body.push_back(STOP);
    return body;
}

TEST(Code93, Symbols) {
    const std::vector<Row> rows = {
        // C: 3*1 + 9*2 + 29*3 + 28*4 + 14*5 + 29*6 = 464 = 9*47 + 41 -> "+"
        // K: 41 + 3*2 + 9*3 + 29*4 + 28*5 + 14*6 + 29*7 = 617 = 13*47 + 6 -> "6"
        {"worked example TEST93", "TEST93", 1, symbol(codePointsOf("TEST93+6")), "*TEST93+6*"},
        {"check off", "TEST93", 0, symbol(codePointsOf("TEST93")), "*TEST93*"},
        {"option 2 is off", "TEST93", 2, symbol(codePointsOf("TEST93")), "*TEST93*"},
        {"option -1 is off", "TEST93", -1, symbol(codePointsOf("TEST93")), "*TEST93*"},
        {"empty, check off", "", 0, symbol({}), "**"},
        // both sums 0
        {"empty, check on", "", 1, symbol(codePointsOf("00")), "*00*"},
        // (+) A: C = 10*1 + 46*2 = 102 = 2*47 + 8 -> "8"; K = 8 + 10*2 + 46*3 = 166 = 3*47 + 25 -> "P"
        {"lower case is shifted", "a", 1, symbol({196, 'A', '8', 'P'}), "*a8P*"},
        // C: 40*1 + 41*2 + 42*3 + 39*4 = 404 = 8*47 + 28 -> "S"
        // K: 28 + 40*2 + 41*3 + 42*4 + 39*5 = 594 = 12*47 + 30 -> "U"
        {"$ % + / stand for themselves", "$%+/", 1, symbol(codePointsOf("$%+/SU")), "*$%+/SU*"},
        {"exclamation mark", "!", 0, symbol({195, 'A'}), "*!*"},
        {"asterisk is data", "*", 0, symbol({195, 'J'}), "***"},
        // ($) I: C = 18*1 + 43*2 = 104 = 2*47 + 10 -> "A"; K = 10 + 18*2 + 43*3 = 175 = 3*47 + 34 -> "Y"
        {"tab", "\t", 1, symbol({193, 'I', 'A', 'Y'}), "*\tAY*"},
        {"UTF-8 letter and 128..255 dropped", "A\xC3\xA9\xFF", 0, symbol({'A'}), "*A*"},
        // C = 30 -> "U"; K = 30 + 30*2 = 90 = 47 + 43 -> ($)
        {"K is ($)", "U", 1, symbol({'U', 'U', 193}), "*UU($)*"},
        // C = 0*1 + 22*2 = 44 -> (%); K = 44 + 0*2 + 22*3 = 110 = 2*47 + 16 -> "G"
        {"C is (%)", "M0", 1, symbol({'M', '0', 194, 'G'}), "*M0(%)G*"},
        // C = 15 -> "F"; K = 15 + 15*2 = 45 -> (/)
        {"K is (/)", "F", 1, symbol({'F', 'F', 195}), "*FF(/)*"},
        // C = 31 -> "V"; K = 31 + 31*2 = 93 = 47 + 46 -> (+)
        {"K is (+)", "V", 1, symbol({'V', 'V', 196}), "*VV(+)*"},
        // 21 characters: the "1" is 21st from the right, weight 1 again for C
        // (not 21) and weight 7 for K (2..15, then 1..7). C = 1; K = 1 + 7 = 8.
        {"C weights wrap after 20", "1" + std::string(20, '0'), 1,
         symbol(codePointsOf("1" + std::string(20, '0') + "18")), "*1" + std::string(20, '0') + "18*"},
        // 15 characters: the "1" gets C weight 15 and K weight 1 (not 16).
        // C = 15 -> "F"; K = 15 + 1 = 16 -> "G"
        {"K weights wrap after 15", "1" + std::string(14, '0'), 1,
         symbol(codePointsOf("1" + std::string(14, '0') + "FG")), "*1" + std::string(14, '0') + "FG*"},
        // (+) A then 19 zeros: 21 characters. "A" is 20th from the right (C 20,
        // K 6) and (+) 21st (C 1, K 7).
        // C = 10*20 + 46*1 = 246 = 5*47 + 11 -> "B"; K = 11 + 10*6 + 46*7 = 393 = 8*47 + 17 -> "H"
        {"a shifted letter counts twice, letter before shift", "a" + std::string(19, '0'), 1,
         [] {
             std::vector<unsigned> body = {196, 'A'};
             body.insert(body.end(), 19, '0');
             body.push_back('B');
             body.push_back('H');
             return symbol(body);
         }(),
         "*a" + std::string(19, '0') + "BH*"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        stavewise::test::expectEncodes(Code93(row.data, row.option), test::fromCodePoints(row.codePoints), row.text);
    }
}

TEST(Code93, WorkedExampleBytes) {
    Code93 encoder("U", 1);
    EXPECT_EQ(test::hex(encoder.encode()), "C3 85 55 55 C3 81 C3 86");
}

TEST(Code93, LengthLimitDependsOnTheCheckOption) {
    // "é" is dropped without counting. With check characters on, 254 characters
    // are kept: 253 zeros and the "1", so C = 1*1 = 1 and K = 1 + 1*2 = 3.
    const std::string data = "\xC3\xA9" + std::string(253, '0') + "12" + std::string(45, '3');
    const std::string kept254 = std::string(253, '0') + "1";
    Code93 on(data, 1);
    EXPECT_EQ(test::hex(on.encode()), test::hex(test::fromCodePoints(symbol(codePointsOf(kept254 + "13")))));
    EXPECT_EQ(on.getHumanReadableText(), "*" + kept254 + "13*");

    // Without them, 255 are kept: the "2" too.
    Code93 off(data, 0);
    EXPECT_EQ(test::hex(off.encode()), test::hex(test::fromCodePoints(symbol(codePointsOf(kept254 + "2")))));
    EXPECT_EQ(off.getHumanReadableText(), "*" + kept254 + "2*");
}

// The Code 93 full ASCII table as the standard lists it, range by range; 0
// stands for the character itself, otherwise a shift code point and the letter
// of the first code (letters run in step with the codes).
struct Range {
    int first;
    int last;
    unsigned shift;
    char firstLetter;
};

const std::vector<Range> TRANSLATION_RANGES = {
    {0, 0, 194, 'U'},    {1, 26, 193, 'A'},   {27, 31, 194, 'A'},  {32, 32, 0, 0},     {33, 35, 195, 'A'},
    {36, 37, 0, 0},      {38, 42, 195, 'F'},  {43, 43, 0, 0},      {44, 44, 195, 'L'}, {45, 57, 0, 0},
    {58, 58, 195, 'Z'},  {59, 63, 194, 'F'},  {64, 64, 194, 'V'},  {65, 90, 0, 0},     {91, 95, 194, 'K'},
    {96, 96, 194, 'W'},  {97, 122, 196, 'A'}, {123, 127, 194, 'P'},
};

TEST(Code93, TranslationTable) {
    Code93 encoder("", 0);
    int next = 0;
    for (const Range& range : TRANSLATION_RANGES) {
        ASSERT_EQ(range.first, next);
        for (int code = range.first; code <= range.last; ++code) {
            std::string expected;
            if (range.shift == 0) {
                expected.push_back(static_cast<char>(code));
            } else {
                expected.push_back(static_cast<char>(range.shift));
                expected.push_back(static_cast<char>(range.firstLetter + (code - range.first)));
            }
            EXPECT_EQ(test::hex(encoder.translate_Code93(code)), test::hex(expected)) << "code " << code;
        }
        next = range.last + 1;
    }
    EXPECT_EQ(next, 128);
    EXPECT_EQ(encoder.translate_Code93(-1), "");
    EXPECT_EQ(encoder.translate_Code93(128), "");
    EXPECT_EQ(encoder.translate_Code93(233), "");
}

TEST(Code93, MemberOperations) {
    Code93 encoder("", 0);
    const std::string set = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
    for (int v = 0; v < 43; ++v) {
        const unsigned char c = static_cast<unsigned char>(set[static_cast<std::size_t>(v)]);
        EXPECT_EQ(encoder.getCode93Character(v), c) << "value " << v;
        EXPECT_EQ(encoder.getCode93Value(c), v) << "value " << v;
    }
    for (int v = 43; v < 47; ++v) {
        EXPECT_EQ(encoder.getCode93Character(v), 150 + v);
        EXPECT_EQ(encoder.getCode93Value(150 + v), v);
    }
    // Anything else comes back unchanged.
    // 42 is "*"; 293 would read as "%" (37) if it were cut to 8 bits.
    for (int other : {-5, 42, 293, 97, 192, 197, 198}) EXPECT_EQ(encoder.getCode93Value(other), other);
    for (int other : {-1, 47, 97, 197}) EXPECT_EQ(encoder.getCode93Character(other), other);

    EXPECT_EQ(encoder.generateCheckDigit("TEST93"), "+6");
    EXPECT_EQ(encoder.generateCheckDigit("U"), "U\xC1");
    EXPECT_EQ(encoder.generateCheckDigit("A\xC3\xA9"), "") << "no translation, no check characters";
    EXPECT_EQ(encoder.filterInput(std::string(300, 'a') + "\xC3\xA9*"), std::string(300, 'a') + "*");
    EXPECT_EQ(test::hex(encoder.UnicodeToUTF8(197)), "C3 85");
}

}  // namespace
}  // namespace stavewise
