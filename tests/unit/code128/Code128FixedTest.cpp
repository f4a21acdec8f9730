// Code128A, Code128B and Code128C. Check sums are worked out in the comments:
// start value + sum of position * value, modulo 103.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code128/Code128A.h"
#include "code128/Code128B.h"
#include "code128/Code128C.h"
#include "support/CodePoints.h"
#include "support/EncoderRows.h"
#include "support/Process.h"

namespace stavewise {
namespace {

// One expected encoding. codePoints lists the whole symbol, start, data, check and stop, while
// text holds the data part only, as drawn or padded. data is a std::string so that a NUL byte can
// be part of it.
struct Row {
    const char* name;
    std::string data;
    std::vector<unsigned> codePoints;
    std::string text;
};

template <class Encoder>
void expectRows(const std::vector<Row>& rows) {
    // The helper in test has the same name, so the call is qualified; Encoder appears in no
    // parameter and must be named by the caller.
    test::expectRows<Encoder, Row>(rows);
}

using test::repeat;

TEST(Code128A, Symbols) {
    expectRows<Code128A>({
        // 103 + 1*33 + 2*34 + 3*35 = 309 = 3*103 -> value 0 -> 32
        {"ABC", "ABC", {235, 65, 66, 67, 32, 238}, "ABC"},
        // TAB is value 73, drawn as 105; 103 + 33 + 146 + 102 = 384 -> 75 -> 107
        {"tab", "A\tB", {235, 65, 105, 66, 107, 238}, "AiB"},
        {"empty", "", {235, 32, 238}, ""},
        {"lower case dropped", "abc", {235, 32, 238}, ""},
        // US is value 95 (glyph 227); 103 + 95 = 198 -> 95 -> 227
        {"US", "\x1f", {235, 227, 227, 238}, "\xC3\xA3"},
        // NUL is value 64 drawn as 96; 103 + 64 = 167 -> 64 -> 96
        {"NUL", std::string(1, '\0'), {235, 96, 96, 238}, "`"},
        // 103 + 33 = 136 -> 33 -> 65
        {"DEL, braces and UTF-8 dropped", "A\x7f{|}~\xC3\xA9", {235, 65, 65, 238}, "A"},
    });
}

TEST(Code128B, Symbols) {
    // First row: 104 + 35 + 2*79 + 3*68 + 4*69 + 5*0 + 6*17 + 7*18 + 8*24 = 1197 -> 64 -> 96. With
    // no data the start value alone gives the check: 104 -> 1 -> 33.
    expectRows<Code128B>({
        {"Code 128", "Code 128", {236, 67, 111, 100, 101, 32, 49, 50, 56, 96, 238}, "Code 128"},
        {"empty", "", {236, 33, 238}, ""},
        // DEL is value 95; 104 + 95 = 199 -> 96 -> 228
        {"DEL", "\x7f", {236, 227, 228, 238}, "\xC3\xA3"},
        // 104 + 33 + 2*34 = 205 -> 102 -> 234
        {"controls dropped", "A\tB\r\n", {236, 65, 66, 234, 238}, "AB"},
        {"UTF-8 letter dropped", "\xC3\xA9", {236, 33, 238}, ""},
    });
}

TEST(Code128C, Symbols) {
    // Each pair of digits is one value, so "12345" becomes 01 23 45, drawn as 33, 55, 77. Empty
    // data leaves 105 -> 2 -> 34.
    expectRows<Code128C>({
        // "012345": 105 + 1 + 2*23 + 3*45 = 287 -> 81 -> 113
        {"odd count padded", "12345", {237, 33, 55, 77, 113, 238}, "012345"},
        // 105 + 98 + 2*99 = 401 -> 92 -> 124; pairs 98 and 99 are two-byte glyphs
        {"pairs 98 99", "9899", {237, 230, 231, 124, 238}, "9899"},
        {"empty", "", {237, 34, 238}, ""},
        // 105 + 12 + 2*34 = 185 -> 82 -> 114
        {"separator dropped", "12-34", {237, 44, 66, 114, 238}, "1234"},
        // 105 + 95 = 200 -> 97 -> 229
        {"pair 95", "95", {237, 227, 229, 238}, "95"},
    });
}

TEST(Code128Fixed, LengthLimits) {
    std::string letters = repeat("A", 300);
    Code128A a(letters);
    std::string fontA = a.encode();
    EXPECT_EQ(a.getHumanReadableText(), repeat("A", 254));
    // start and stop are two bytes; the check is 103 + 33*(1+...+254) = 1068808,
    // 80 modulo 103, drawn as the one-byte 112.
    EXPECT_EQ(fontA.substr(fontA.size() - 3), "p\xC3\xAE");
    // Bytes, not characters: the 257 code points take 259 bytes because start and stop lie above
    // 127.
    EXPECT_EQ(fontA.size(), 2u + 254u + 1u + 2u);

    Code128B b(repeat("b", 300));
    b.encode();
    EXPECT_EQ(b.getHumanReadableText(), repeat("b", 254));

    // 254 digits: the last is cut, then the odd 253 get a leading "0".
    std::string digits = repeat("1234567890", 25) + "1234";
    // The cut comes before the padding, so an even count of 254 still gains a "0" and the pairs
    // shift to 01 23 45 and so on.
    Code128C c(digits);
    std::string fontC = c.encode();
    EXPECT_EQ(c.getHumanReadableText(), "0" + digits.substr(0, 253));
    EXPECT_EQ(c.getHumanReadableText().size(), 254u);
}

TEST(Code128Fixed, MemberOperations) {
    Code128A a("");
    // Set A puts codes 0..31 at values 64..95 and codes 32..95 at values 0..63; -1 marks a code
    // outside the set.
    EXPECT_EQ(a.getCode128AValue(0), 64);
    EXPECT_EQ(a.getCode128AValue(31), 95);
    EXPECT_EQ(a.getCode128AValue(95), 63);
    EXPECT_EQ(a.getCode128AValue(96), -1);
    // Translation is the two lookups in a row, for example TAB: 9 -> 73 -> 105.
    for (int c = 0; c <= 95; ++c) EXPECT_EQ(a.translateCharacter(c), a.getCode128ACharacter(a.getCode128AValue(c)));
    // Codes 30 and 31 have neighbouring values, 94 and 95, but their glyphs lie on either side of
    // the jump from 126 to 227.
    EXPECT_EQ(a.translateCharacter(30), 126);
    EXPECT_EQ(a.translateCharacter(31), 227);
    EXPECT_EQ(a.getCode128ACharacter(94), 126);
    EXPECT_EQ(a.getCode128ACharacter(95), 227);
    // 106 is the stop value and the last one with a glyph.
    EXPECT_EQ(a.getCode128ACharacter(106), 238);
    EXPECT_EQ(a.getCode128ACharacter(107), -1);
    EXPECT_EQ(a.getCode128ACharacter(-1), -1);
    // The result is the glyph's code point, not the check value, which is 0 here.
    EXPECT_EQ(a.generateCheckDigit("ABC"), 32);

    Code128B b("");
    EXPECT_EQ(b.getCode128BValue(31), -1);
    EXPECT_EQ(b.getCode128BValue(127), 95);
    // The character rule: value v is drawn by v + 32 up to 94 and by v + 132 from 95.
    EXPECT_EQ(b.getCode128BCharacter(0), 32);
    EXPECT_EQ(b.getCode128BCharacter(94), 126);
    EXPECT_EQ(b.getCode128BCharacter(95), 227);
    EXPECT_EQ(b.getCode128BCharacter(104), 236);
    EXPECT_EQ(b.getCode128BCharacter(107), -1);
    EXPECT_EQ(b.generateCheckDigit(""), 33);
    // 236 is 0xEC: its top two bits go into the lead byte C3, its low six into AC.
    EXPECT_EQ(test::hex(b.UnicodeToUTF8(236)), "C3 AC");

    Code128C c("");
    // The argument already has its leading "0", so it splits into whole pairs.
    EXPECT_EQ(c.generateCheckDigit("012345"), 113);
    EXPECT_EQ(c.getCode128CCharacter(99), 231);
}

}  // namespace
}  // namespace stavewise
