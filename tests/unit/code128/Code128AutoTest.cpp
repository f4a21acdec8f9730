// Code128Auto. Check sums are worked out in the comments: 104 (Start B) or
// 105 (Start C) + sum of position * value, modulo 103; Shift, Code C, each
// digit pair and Code B count one position each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code128/Code128Auto.h"
#include "support/CodePoints.h"
#include "support/EncoderRows.h"
#include "support/Process.h"

namespace stavewise {
namespace {

struct Row {
    const char* name;
    std::string data;
    std::vector<unsigned> codePoints;
};

void expectRows(const std::vector<Row>& rows) { test::expectRows<Code128Auto, Row>(rows); }

using test::repeat;

TEST(Code128Auto, PublishedSymbols) {
    expectRows({
        {"ABC", "ABC", {236, 65, 66, 67, 33, 238}},
        // all digits, even: set C; 105 + 12 + 2*34 = 185 -> 82 -> 114
        {"1234", "1234", {237, 44, 66, 114, 238}},
        {"odd digits stay in B", "12345", {236, 49, 50, 51, 52, 53, 122, 238}},
        // 104 + 33 + 2*99 + 3*12 + 4*34 + 5*56 + 6*78 + 7*100 + 8*34 = 2227 -> 64 -> 96
        {"8 digits in the middle", "A12345678B", {236, 65, 231, 44, 66, 88, 110, 232, 66, 96, 238}},
        {"9 digits alone: 8 in C, 1 in B", "123456789", {236, 231, 44, 66, 88, 110, 232, 57, 102, 238}},
        // 104 + 33 + 2*98 + 3*73 + 4*34 = 688 -> 70 -> 102
        {"TAB via Shift", "A\tB", {236, 65, 230, 105, 66, 102, 238}},
        // DEL is value 95 (glyph 227); 104 + 95 = 199 -> 96 -> 228
        {"DEL", "\x7f", {236, 227, 228, 238}},
        {"empty is a set C symbol", "", {237, 34, 238}},
        // 105 + 12 = 117 -> 14 -> 46
        {"12", "12", {237, 44, 46, 238}},
        // US after Shift is value 95, drawn 227; 104 + 98 + 2*95 = 392 -> 83 -> 115
        {"US", "\x1f", {236, 230, 227, 115, 238}},
        // NUL after Shift is value 64, drawn 96; 104 + 98 + 2*64 = 330 -> 21 -> 53
        {"NUL", std::string(1, '\0'), {236, 230, 96, 53, 238}},
        // pair 99 in set C is value 99, drawn 231; 105 + 99 + 2*95 = 394 -> 85 -> 117
        {"pairs 99 and 95", "9995", {237, 231, 227, 117, 238}},
    });
}

// Runs of 7, 8, 9 and 10 digits at the start, in the middle and at the end:
// 7 stays in B, 8 and 10 go to C whole, 9 leaves its last digit to B; Code B
// always follows a stretch, also at the end of the data.
TEST(Code128Auto, DigitRuns) {
    expectRows({
        // 104 + 17 + 2*18 + 3*19 + 4*20 + 5*21 + 6*22 + 7*23 + 8*33 + 9*34 = 1262 -> 26 -> 58
        {"7 at start", "1234567AB", {236, 49, 50, 51, 52, 53, 54, 55, 65, 66, 58, 238}},
        // 104 + 99 + 2*12 + 3*34 + 4*56 + 5*78 + 6*100 + 7*33 + 8*34 = 2046 -> 89 -> 121
        {"8 at start", "12345678AB", {236, 231, 44, 66, 88, 110, 232, 65, 66, 121, 238}},
        // ... + 6*100 + 7*25 + 8*33 + 9*34 = 2288 -> 22 -> 54
        {"9 at start", "123456789AB", {236, 231, 44, 66, 88, 110, 232, 57, 65, 66, 54, 238}},
        // ... + 6*90 + 7*100 + 8*33 + 9*34 = 2753 -> 75 -> 107
        {"10 at start", "1234567890AB", {236, 231, 44, 66, 88, 110, 122, 232, 65, 66, 107, 238}},
        // 104 + 33 + 2*34 + 3*17 + 4*18 + 5*19 + 6*20 + 7*21 + 8*22 + 9*23 + 10*35 + 11*36 = 1819 -> 68 -> 100
        {"7 in the middle", "AB1234567CD", {236, 65, 66, 49, 50, 51, 52, 53, 54, 55, 67, 68, 100, 238}},
        // 104 + 33 + 2*34 + 3*99 + 4*12 + 5*34 + 6*56 + 7*78 + 8*100 + 9*35 + 10*36 = 3077 -> 90 -> 122
        {"8 in the middle", "AB12345678CD", {236, 65, 66, 231, 44, 66, 88, 110, 232, 67, 68, 122, 238}},
        // ... + 8*100 + 9*25 + 10*35 + 11*36 = 3373 -> 77 -> 109
        {"9 in the middle", "AB123456789CD", {236, 65, 66, 231, 44, 66, 88, 110, 232, 57, 67, 68, 109, 238}},
        // ... + 8*90 + 9*100 + 10*35 + 11*36 = 3968 -> 54 -> 86
        {"10 in the middle", "AB1234567890CD", {236, 65, 66, 231, 44, 66, 88, 110, 122, 232, 67, 68, 86, 238}},
        // 104 + 33 + 2*34 + 3*17 + 4*18 + 5*19 + 6*20 + 7*21 + 8*22 + 9*23 = 1073 -> 43 -> 75
        {"7 at end", "AB1234567", {236, 65, 66, 49, 50, 51, 52, 53, 54, 55, 75, 238}},
        // 104 + 33 + 2*34 + 3*99 + 4*12 + 5*34 + 6*56 + 7*78 + 8*100 = 2402 -> 33 -> 65
        {"8 at end", "AB12345678", {236, 65, 66, 231, 44, 66, 88, 110, 232, 65, 238}},
        // ... + 8*100 + 9*25 = 2627 -> 52 -> 84
        {"9 at end", "AB123456789", {236, 65, 66, 231, 44, 66, 88, 110, 232, 57, 84, 238}},
        // ... + 8*90 + 9*100 = 3222 -> 29 -> 61
        {"10 at end", "AB1234567890", {236, 65, 66, 231, 44, 66, 88, 110, 122, 232, 61, 238}},
    });
}

TEST(Code128Auto, FilterAndCut) {
    // The two-byte "é" goes whole; 104 + 33 + 2*34 = 205 -> 102 -> 234
    Code128Auto utf8("A\xC3\xA9" "B");
    EXPECT_EQ(test::hex(utf8.encode()), test::hex(test::fromCodePoints({236, 65, 66, 234, 238})));
    EXPECT_EQ(utf8.getHumanReadableText(), "AB");

    // 300 TABs: 254 are kept, each drawn as Shift + "i" (508 symbol characters).
    // 104 + 98*(1+3+...+507) + 73*(2+4+...+508) = 104 + 98*64516 + 73*64770
    // = 11050882 -> 12 -> 44
    Code128Auto tabs(repeat("\t", 300));
    std::vector<unsigned> expected{236};
    for (int i = 0; i < 254; ++i) expected.insert(expected.end(), {230, 105});
    expected.insert(expected.end(), {44, 238});
    EXPECT_EQ(test::hex(tabs.encode()), test::hex(test::fromCodePoints(expected)));
    EXPECT_EQ(tabs.getHumanReadableText(), repeat("\t", 254));

    // The cut comes before the digit runs are looked at: of "123456789" only
    // "1234" survives, too short for set C.
    // 104 + 33*(1+...+250) + 251*17 + 252*18 + 253*19 + 254*20 = 1054169 -> 67 -> 99
    Code128Auto cut(repeat("A", 250) + "123456789");
    expected.assign(1, 236);
    expected.insert(expected.end(), 250, 65);
    expected.insert(expected.end(), {49, 50, 51, 52, 99, 238});
    EXPECT_EQ(test::hex(cut.encode()), test::hex(test::fromCodePoints(expected)));
    EXPECT_EQ(cut.getHumanReadableText(), repeat("A", 250) + "1234");

    // 300 digits cut to 254 stay one set C symbol of 127 pairs "12" (",").
    // 105 + 12*(1+...+127) = 105 + 12*8128 = 97641 -> 100 -> 232
    Code128Auto digits(repeat("12", 150));
    expected.assign(1, 237);
    expected.insert(expected.end(), 127, 44);
    expected.insert(expected.end(), {232, 238});
    EXPECT_EQ(test::hex(digits.encode()), test::hex(test::fromCodePoints(expected)));
    EXPECT_EQ(digits.getHumanReadableText(), repeat("12", 127));
}

TEST(Code128Auto, MemberOperations) {
    const Code128Auto a("");
    EXPECT_EQ(a.getCode128ABValueAuto(0), 64);
    EXPECT_EQ(a.getCode128ABValueAuto(31), 95);
    EXPECT_EQ(a.getCode128ABValueAuto(32), 0);
    EXPECT_EQ(a.getCode128ABValueAuto(127), 95);
    EXPECT_EQ(a.getCode128ABValueAuto(230), 98);
    for (int c : {-1, 128, 229, 231, 234, 255}) EXPECT_EQ(a.getCode128ABValueAuto(c), -1) << c;
    EXPECT_EQ(a.getCode128ABCharacterAuto(94), 126);
    EXPECT_EQ(a.getCode128ABCharacterAuto(95), 227);
    EXPECT_EQ(a.getCode128CCharacterAuto(99), 231);
    EXPECT_EQ(a.getCode128CCharacterAuto(107), -1);

    struct Scan {
        std::string s;
        int position;
        int expected;
    };
    for (const Scan& row : std::vector<Scan>{{"1234567", 0, 7},
                                             {"12345678", 0, 8},
                                             {"123456789", 0, 8},
                                             {"1234567890", 0, 10},
                                             {"12345678901", 0, 10},
                                             {"A123456789B", 1, 8},
                                             {"A123456789B", 2, 8},  // from the 2nd digit: 8 left
                                             {"A123456789B", 3, 7},
                                             {"A12", 0, 0},
                                             {"A12", 3, 0},
                                             {"A12", 9, 0},
                                             {"A12", -1, 0}}) {
        EXPECT_EQ(a.ScanAhead_8orMore_Numbers(row.s, row.position), row.expected) << row.s << " @" << row.position;
    }

    EXPECT_EQ(test::hex(a.addShift("A\tB\x1f\x7f")), test::hex("A\xE6iB\xE6\x7f\x7f"));
    EXPECT_EQ(test::hex(a.OptimizeNumbers("x12345678", 1, "ab", 8)), test::hex("ab\xE7,BXn\xE8"));
    // The code-point string is one byte per code point, 0..255: DEL and the 127
    // after a Shifted US both become 227.
    EXPECT_EQ(test::hex(a.getAutoSwitchingAB(a.addShift("A12345678B\x1f\x7f"))),
              test::hex("A\xE7,BXn\xE8" "B\xE6\xE3\xE3"));
    EXPECT_EQ(a.generateCheckDigit_Code128ABAuto(a.addShift("A12345678B")), 96);
    EXPECT_EQ(a.generateCheckDigit_Code128ABAuto(a.addShift("A\tB")), 102);
    EXPECT_EQ(a.generateCheckDigit_Code128CAuto("1234"), 114);
    EXPECT_EQ(a.generateCheckDigit_Code128CAuto(""), 34);
    for (const char* yes : {"", "12", "0000"}) EXPECT_EQ(a.detectAllNumbers(yes), 1) << yes;
    for (const char* no : {"1", "123", "12a4", "12 4"}) EXPECT_EQ(a.detectAllNumbers(no), 0) << no;
    EXPECT_EQ(a.filterInput("A\x80\xFF\x01" "B"), "A\x01" "B");
}

}  // namespace
}  // namespace stavewise
