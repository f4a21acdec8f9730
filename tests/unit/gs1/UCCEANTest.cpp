// UCCEAN (GS1-128). M stands for the FNC1 marker byte 234 in normalised data.
// Check sums are worked out in the comments: 104 (Start B) or 105 (Start C) +
// sum of position * value, modulo 103; FNC1 is value 102, a Code B escape in
// set C counts Code B (100), the digit's set B value and Code C (99).
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "gs1/UCCEAN.h"
#include "support/CodePoints.h"
#include "support/EncoderRows.h"
#include "support/Process.h"

namespace stavewise {
namespace {

const std::string M = "\xEA";

using test::repeat;

struct ScanRow {
    const char* name;
    std::string data;
    int strict;
    std::string normalised;
    std::string text;
};

void expectScans(const std::vector<ScanRow>& rows) {
    const UCCEAN encoder("", 0);
    for (const ScanRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(test::hex(encoder.replaceUCCEAN(row.data, 234, row.strict)), test::hex(row.normalised));
        EXPECT_EQ(test::hex(encoder.replaceUCCEANText(row.data, 234, row.strict)), test::hex(row.text));
    }
}

TEST(UCCEAN, BracketScan) {
    const std::vector<ScanRow> rows = {
        {"usage example", "(00)123456789012345675", 1, M + "00123456789012345675", "(00)123456789012345675"},
        {"usage example, strict off", "(00)123456789012345675", 0, M + "00123456789012345675",
         "(00)123456789012345675"},
        {"strict: only variable-length AIs separated", "(01)12345678901231(10)ABC(21)XYZ", 1,
         M + "011234567890123110ABC" + M + "21XYZ", "(01)12345678901231(10)ABC(21)XYZ"},
        {"strict off: every element separated", "(01)12345678901231(10)ABC(21)XYZ", 0,
         M + "0112345678901231" + M + "10ABC" + M + "21XYZ", "(01)12345678901231(10)ABC(21)XYZ"},
        {"no brackets: data kept whole", "A B-\t", 1, M + "A B-\t", "A B-\t"},
        {"empty data", "", 1, M, ""},
        {"text before the first bracket, punctuation", "xy(01)12-34 5", 1, M + "0112345", "(01)12345"},
        {"spaces inside brackets", "( 1 0 )AB(21)C", 1, M + "10AB" + M + "21C", "(10)AB(21)C"},
        {"AI 010 has a predefined-length prefix", "(010)5(21)6", 1, M + "0105216", "(010)5(21)6"},
        {"unmatched ( ends the scan", "(01)123(45", 1, M + "0112345", "(01)12345"},
        {"stray ) in data", "(01)1)(2", 1, M + "0112", "(01)12"},
        {"nested ((", "((01)5", 1, M + "015", "(01)5"},
        {"empty AI text, strict off", "(-)(-)A", 0, M + M + "A", "()()A"},
        {"empty AI text gets a separator, strict on", "(-)5(21)6", 1, M + "5" + M + "216", "()5(21)6"},
        {"(()5 is one pair with empty AI text", "(()5", 1, M + "5", "()5"},
        {"empty brackets in the middle", "(01)1()2", 1, "", ""},
        {"empty brackets at the end", "(01)12()", 0, "", ""},
        {"empty brackets alone", "()", 1, "", ""},
        // GS1 variable-length AIs that must be followed by FNC1.
        {"AI 242", "(242)5(10)1", 1, M + "2425" + M + "101", "(242)5(10)1"},
        {"AI 253", "(253)1234(10)A", 1, M + "2531234" + M + "10A", "(253)1234(10)A"},
        {"AI 3922", "(3922)150(10)A", 1, M + "3922150" + M + "10A", "(3922)150(10)A"},
        {"AI 402", "(402)1(10)A", 1, M + "4021" + M + "10A", "(402)1(10)A"},
        {"AI 7003", "(7003)2501011200(10)A", 1, M + "70032501011200" + M + "10A", "(7003)2501011200(10)A"},
        {"AI 8001", "(8001)1(21)", 1, M + "80011" + M + "21", "(8001)1(21)"},
        {"one-digit AI text", "(1)5(21)6", 1, M + "15" + M + "216", "(1)5(21)6"},
        {"letters in AI text", "(A1)5(21)6", 1, M + "A15" + M + "216", "(A1)5(21)6"},
        // Predefined-length prefixes 11, 17, 41 need no separator.
        {"predefined lengths chained", "(11)050101(17)251231(410)1(10)X", 1, M + "11050101" + "17251231" + "4101" + "10X",
         "(11)050101(17)251231(410)1(10)X"},
    };
    expectScans(rows);
}

// Data of the usual kind is read eight bytes at a time; these rows sit at the
// edges of that reading (an AI and its ")" in one word or not, data over
// several words, bytes next to the letters and digits), worked out from the
// bracket rules like the rows above.
TEST(UCCEAN, BracketScanAtWordEdges) {
    const std::vector<ScanRow> rows = {
        {"AI of seven digits", "(1234567)AB(21)C", 1, M + "1234567AB21C", "(1234567)AB(21)C"},
        {"AI of eight digits", "(12345678)AB(21)C", 1, M + "12345678AB21C", "(12345678)AB(21)C"},
        {"data over three words", "(01)12345678901234567890(10)A", 0, M + "0112345678901234567890" + M + "10A",
         "(01)12345678901234567890(10)A"},
        {"small letters", "(10)abc(21)X", 1, M + "10abc" + M + "21X", "(10)abc(21)X"},
        {"unclosed ( last", "(01)1(", 1, M + "011", "(01)1"},
        {"no data after the last AI", "(01)", 1, M + "01", "(01)"},
        {"bytes next to the letters", "(10)@A[`z{", 1, M + "10Az", "(10)Az"},
        {"control bytes one bit from digits and brackets", std::string("(10)1\x11" "2\x09", 8), 1, M + "1012",
         "(10)12"},
    };
    expectScans(rows);
}

// Bytes above 127 are filtered out before the brackets are read, also inside
// data that is otherwise of the usual kind.
TEST(UCCEAN, BytesAbove127InBracketedData) {
    UCCEAN with("(01)12\xC3\xA9" "34(10)A\xFF", 1);
    UCCEAN without("(01)1234(10)A", 1);
    EXPECT_EQ(test::hex(with.encode()), test::hex(without.encode()));
    EXPECT_EQ(with.getHumanReadableText(), "(01)1234(10)A");
}

TEST(UCCEAN, StrictFlagIsOnForAnyNonZeroValue) {
    const UCCEAN encoder("", 0);
    for (int strict : {1, 2, -1, INT_MIN, INT_MAX})
        EXPECT_EQ(encoder.replaceUCCEAN("(01)1(17)2", 234, strict), M + "01117" + "2") << strict;
    EXPECT_EQ(encoder.replaceUCCEAN("(01)1(17)2", 234, 0), M + "011" + M + "172");
    // The marker is the caller's byte; the text ignores marker and flag.
    EXPECT_EQ(encoder.replaceUCCEAN("(01)1(17)2", '|', 0), "|011|172");
    EXPECT_EQ(encoder.replaceUCCEANText("(01)1(17)2", '|', 5), "(01)1(17)2");
}

struct Row {
    const char* name;
    std::string data;
    int option;  // strict
    std::vector<unsigned> codePoints;
    std::string text;
};

void expectRows(const std::vector<Row>& rows) { test::expectRows<UCCEAN, Row>(rows); }

TEST(UCCEAN, PublishedSymbols) {
    const std::string sscc = "(00)123456789012345675";
    const std::string gtinDate = "(01)12345678901231(17)251231";
    const std::string odd = "(10)123(21)45";
    const std::string mixed = "(01)12345678901231(10)ABC123";
    expectRows({
        {"SSCC strict", sscc, 1, {237, 234, 32, 44, 66, 88, 110, 122, 44, 66, 88, 107, 74, 238}, sscc},
        {"SSCC strict off", sscc, 0, {237, 234, 32, 44, 66, 88, 110, 122, 44, 66, 88, 107, 74, 238}, sscc},
        // 105 + 102 + 2*1 + 3*12 + 4*34 + 5*56 + 6*78 + 7*90 + 8*12 + 9*31 + 10*102 + 11*17 + 12*25
        // + 13*12 + 14*31 = 4231 -> 8 -> 40
        {"GTIN and date strict off", gtinDate, 0,
         {237, 234, 33, 44, 66, 88, 110, 122, 44, 63, 234, 49, 57, 44, 63, 40, 238}, gtinDate},
        {"GTIN and date strict", gtinDate, 1, {237, 234, 33, 44, 66, 88, 110, 122, 44, 63, 49, 57, 44, 63, 68, 238},
         gtinDate},
        {"odd stretch escaped to B", odd, 1, {237, 234, 42, 44, 232, 51, 231, 234, 53, 77, 96, 238}, odd},
        {"odd stretch sends strict off to B", odd, 0,
         {236, 234, 49, 48, 49, 50, 51, 234, 50, 49, 52, 53, 77, 238}, odd},
        {"123 strict", "123", 1, {237, 234, 44, 232, 51, 231, 104, 238}, "123"},
        {"123 strict off", "123", 0, {236, 234, 49, 50, 51, 93, 238}, "123"},
        {"12", "12", 0, {237, 234, 44, 57, 238}, "12"},
        // pair 99 follows the character rule (231), not 99 + 32; 105 + 102 + 2*10 + 3*99 = 524 -> 9 -> 41
        {"pair 99", "(10)99", 0, {237, 234, 42, 231, 41, 238}, "(10)99"},
        // 105 + 102 = 207 -> 1 -> 33
        {"empty", "", 1, {237, 234, 33, 238}, ""},
        // 105 -> 2 -> 34: no FNC1 at all
        {"empty brackets", "()", 1, {237, 34, 238}, ""},
        {"empty brackets among pairs", "(01)1()2(10)A", 0, {237, 34, 238}, ""},
        // check value 102 draws like FNC1
        {"ABC", "ABC", 1, {236, 234, 65, 66, 67, 234, 238}, "ABC"},
        // 104 + 102 + 2*33 + 3*98 + 4*73 + 5*34 = 1028 -> 101 -> 233
        {"TAB via Shift", "A\tB", 0, {236, 234, 65, 230, 105, 66, 233, 238}, "A\tB"},
        {"18-digit run into C strict", mixed, 1,
         {236, 234, 231, 33, 44, 66, 88, 110, 122, 44, 63, 42, 232, 65, 66, 67, 49, 50, 51, 54, 238}, mixed},
        {"16-digit run into C strict off", mixed, 0,
         {236, 234, 231, 33, 44, 66, 88, 110, 122, 44, 63, 232, 234, 49, 48, 65, 66, 67, 49, 50, 51, 74, 238}, mixed},
    });
}

TEST(UCCEAN, SeparatorsTheShortListMissed) {
    expectRows({
        // M 2425 M 10A, B path: 104 + 102 + 2*18 + 3*20 + 4*18 + 5*21 + 6*102 + 7*17 + 8*16 + 9*33
        // = 1635 -> 90 -> 122
        {"242 then text", "(242)5(10)A", 1, {236, 234, 50, 52, 50, 53, 234, 49, 48, 65, 122, 238}, "(242)5(10)A"},
        // M 2425 M 101, C path: 105 + 102 + 2*24 + 3*25 + 4*102 + 5*10 + 6*100 + 7*17 + 8*99
        // = 2299 -> 33 -> 65
        {"242 then digits", "(242)5(10)1", 1, {237, 234, 56, 57, 234, 42, 232, 49, 231, 65, 238}, "(242)5(10)1"},
        // M 80011 M 21: 105 + 102 + 2*80 + 3*1 + 4*100 + 5*17 + 6*99 + 7*102 + 8*21 = 2331 -> 65 -> 97
        {"8001", "(8001)1(21)", 1, {237, 234, 112, 33, 232, 49, 231, 234, 53, 97, 238}, "(8001)1(21)"},
    });
}

// No limit on bracket pairs; FNC1 counts 102 in the check sum, so it stays a
// valid check value however many markers there are.
TEST(UCCEAN, ManyBracketPairs) {
    // 25 x "(10)A": M, then "10A" and M 24 times, then "10A". Group k = 0..24 has
    // M at 4k+1, "1" at 4k+2, "0" at 4k+3, "A" at 4k+4:
    // 104 + 102*1225 + 17*1250 + 16*1275 + 33*1300 = 209604 = 103*2035 - 1 -> 102 -> 234
    const std::string pairs = repeat("(10)A", 25);
    std::vector<unsigned> expected{236};
    for (int k = 0; k < 25; ++k) expected.insert(expected.end(), {234, 49, 48, 65});
    expected.insert(expected.end(), {234, 238});
    for (int strict : {0, 1}) {
        SCOPED_TRACE(strict);
        UCCEAN encoder(pairs, strict);
        EXPECT_EQ(test::hex(encoder.encode()), test::hex(test::fromCodePoints(expected)));
        EXPECT_EQ(encoder.getHumanReadableText(), pairs);
    }

    // "(-)A" then 29 x "(-)": M A M x29. Read as -1, FNC1 would drive the sum to
    // 104 - 1 + 66 - (3+...+31) = -324. With 102:
    // 104 + 102*1 + 2*33 + 102*(3+...+31) = 104 + 102 + 66 + 102*493 = 50558 -> 88 -> 120
    const std::string markers = "(-)A" + repeat("(-)", 29);
    expected.assign({236, 234, 65});
    expected.insert(expected.end(), 29, 234);
    expected.insert(expected.end(), {120, 238});
    for (int strict : {0, 1}) {
        SCOPED_TRACE(strict);
        UCCEAN encoder(markers, strict);
        EXPECT_EQ(test::hex(encoder.encode()), test::hex(test::fromCodePoints(expected)));
        EXPECT_EQ(encoder.getHumanReadableText(), "()A" + repeat("()", 29));
    }
}

TEST(UCCEAN, CutTo254BeforeTheScan) {
    // 300 digits: 254 kept, M + 127 pairs cycling 12 34 56 78 90 at weights 2..128:
    // 105 + 102 + sum = 443083 = 103*4301 + 80 -> 112
    const std::string digits = repeat("1234567890", 30);
    std::vector<unsigned> expected{237, 234};
    for (int i = 0; i < 127; ++i) expected.push_back(std::vector<unsigned>{44, 66, 88, 110, 122}[i % 5]);
    expected.insert(expected.end(), {112, 238});
    UCCEAN encoder(digits, 1);
    EXPECT_EQ(test::hex(encoder.encode()), test::hex(test::fromCodePoints(expected)));
    EXPECT_EQ(encoder.getHumanReadableText(), digits.substr(0, 254));

    // The cut counts the brackets: "(10)" and 250 letters remain.
    UCCEAN letters("(10)" + repeat("A", 260), 1);
    letters.encode();
    EXPECT_EQ(letters.getHumanReadableText(), "(10)" + repeat("A", 250));
}

TEST(UCCEAN, MemberOperations) {
    const UCCEAN strict("", 1);
    const UCCEAN loose("", 0);
    const std::string oddStretch = M + "10123" + M + "2145";
    EXPECT_TRUE(strict.detectAllNumbers(oddStretch));
    EXPECT_FALSE(loose.detectAllNumbers(oddStretch));
    EXPECT_TRUE(loose.detectAllNumbers(M + "1012" + M + M + "2145"));
    for (const UCCEAN* e : {&strict, &loose}) {
        EXPECT_TRUE(e->detectAllNumbers(""));
        EXPECT_FALSE(e->detectAllNumbers(M + "12A4"));
    }
    EXPECT_EQ(strict.generateCheckDigit_Code128CAuto(oddStretch), 96);
    // 105 + 102 = 207 -> 1 -> 33
    EXPECT_EQ(strict.generateCheckDigit_Code128CAuto(M), 33);
    // The value table leaves FNC1 out; the check walk counts it as 102.
    EXPECT_EQ(strict.getCode128ABValueAuto(234), -1);
    EXPECT_EQ(strict.generateCheckDigit_Code128ABAuto(M + "ABC"), 234);
    EXPECT_EQ(test::hex(strict.getAutoSwitchingAB(strict.addShift(M + "A\t"))), test::hex(M + "A\xE6i"));
    EXPECT_EQ(strict.ScanAhead_8orMore_Numbers(M + "123456789", 1), 8);
    EXPECT_EQ(test::hex(strict.OptimizeNumbers("12345678", 0, M, 8)), test::hex(M + "\xE7,BXn\xE8"));
    EXPECT_EQ(strict.filterInput("(01)\xC3\xA9" "1"), "(01)1");
}

}  // namespace
}  // namespace stavewise
