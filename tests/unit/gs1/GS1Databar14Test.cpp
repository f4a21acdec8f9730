// GS1Databar14 and the DataBar family arithmetic. Expected font strings come
// from the example symbol of ISO/IEC 24724, (01)20012345678909, from other
// published examples and from hand calculations written out below; the width
// routine is checked against a brute-force enumeration of the width patterns.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "gs1/DataBarCommon.h"
#include "gs1/GS1Databar14.h"
#include "support/EncoderCheck.h"

namespace stavewise {
namespace {

namespace databar = gs1::databar;

std::string encode(const std::string& data, int linkage, std::string* text = nullptr) {
    GS1Databar14 encoder(data, linkage);
    std::string font = encoder.encode();
    if (text != nullptr) *text = encoder.getHumanReadableText();
    return font;
}

// Width of the element at position i of a font string ('a'/'A' is 1).
int widthAt(const std::string& font, std::size_t i) {
    const char c = font[i];
    return c >= 'a' ? c - 'a' + 1 : c - 'A' + 1;
}

// Element positions of the data characters, and whether each is drawn
// reversed: c0 forward at 2, c1 reversed at 15, c2 reversed at 36, c3 forward
// at 23 (guard 2, character 8, finder 5 elements).
constexpr std::array<std::size_t, 4> CHAR_START = {2, 15, 36, 23};
constexpr std::array<bool, 4> CHAR_REVERSED = {false, true, true, false};
constexpr std::size_t LEFT_FINDER = 10;
constexpr std::size_t RIGHT_FINDER = 31;

// The eight widths of data character c in forward order (odd, even, odd...).
std::array<int, 8> charWidths(const std::string& font, std::size_t c) {
    std::array<int, 8> w{};
    for (std::size_t j = 0; j < 8; ++j) {
        const std::size_t k = CHAR_REVERSED[c] ? 7 - j : j;
        w[j] = widthAt(font, CHAR_START[c] + k);
    }
    return w;
}

std::string segment(const std::string& font, std::size_t c) { return font.substr(CHAR_START[c], 8); }

const std::string EMPTY_FONT = "aAaAaAbAhAcHbAaGbAaAaAaAaAaAaBgAaIaCaHaBaAaAaA";
const std::string FONT_2001234567890 = "aAaAcCaAeAbGdAaAbBaBaEaBeAbAaAbAaBhCcBaBaBcBaA";
const std::string FONT_1234567890123 = "aAaCaAbAfAbChAaAdAaEaAaBaAcBbBbAaIcAaBaBcCcAaA";
// Body 0120012345678, the published symbol of "(01)20012345678909" read as
// plain digits.
const std::string FONT_0120012345678 = "aAaAcAbAfAbChAaBaAdBaCaAaAaDcCaAaGcCbBaAbDcAaA";
// "123": c0 = c1 = c2 = 0 as in the empty symbol; c3 = 123 lies in inner group
// 0..335: odd sub-value 123 % 4 = 3 -> 2,1,1,1 (the fourth pattern of 5 modules,
// widest 2); even sub-value 123 / 4 = 30 -> 2,1,3,4 (28 patterns of 10 modules
// begin with 1, then 2,1,1,6 / 2,1,2,5 / 2,1,3,4). Forward 2,2,1,1,1,3,1,4
// against the empty symbol's 1,1,1,1,1,1,2,7 changes the sum by weights
// 3^24..3^31 mod 79 = 64,34,23,69,49,68,46,59: 64 + 34 + 2*68 - 46 - 3*59 = 11,
// so the remainder is 3 + 11 = 14, T = 15: finders 1 (3,5,5,1,1) and 6 (drawn
// reversed 1,1,8,3,2).
const std::string FONT_123 = "aAaAaAbAhAcEeAaGbAaAaAaBbAaAcAdAaHcBaHaBaAaAaA";

TEST(GS1Databar14, WorkedExamples) {
    struct Row {
        const char* name;
        std::string data;
        std::string font;
        std::string text;
    };
    const std::vector<Row> rows = {
        // Remainder 3: finders 0 and 3.
        {"empty", "", EMPTY_FONT, "(01)00000000000000"},
        {"no digits", "GTIN: -/ \xC3\xA9", EMPTY_FONT, "(01)00000000000000"},
        // Remainder 35, T = 36: finders 4 and 0; check 2*3+0+0+1+2*3+3+4*3+5+6*3+7+8*3+9+0 = 91 -> 9.
        {"13 digits", "2001234567890", FONT_2001234567890, "(01)20012345678909"},
        {"14 digits, right check digit", "20012345678909", FONT_2001234567890, "(01)20012345678909"},
        {"separators dropped", "2001-2345 678.90", FONT_2001234567890, "(01)20012345678909"},
        {"AI prefix dropped", "(01)20012345678909", FONT_2001234567890, "(01)20012345678909"},
        {"AI prefix, 13 digits", "(01)2001234567890", FONT_2001234567890, "(01)20012345678909"},
        // 1*3+2+3*3+4+5*3+6+7*3+8+9*3+0+1*3+2+3*3 = 109 -> 1: the wrong 4 is replaced.
        {"14 digits, wrong check digit", "12345678901234", FONT_1234567890123, "(01)12345678901231"},
        {"13 digits, wrong one's body", "1234567890123", FONT_1234567890123, "(01)12345678901231"},
        {"surplus digits cut", "123456789012345678", FONT_1234567890123, "(01)12345678901231"},
        // "(01)" only counts at the very start: 0+1+2*3+0+0+1+2*3+3+4*3+5+6*3+7+8*3 = 83 -> 7.
        {"AI prefix not at start", " (01)20012345678909", FONT_0120012345678, "(01)01200123456787"},
        {"AI digits without brackets", "0120012345678909", FONT_0120012345678, "(01)01200123456787"},
        // 0000000000123: 1*3 + 2 + 3*3 = 14 -> 6.
        {"short data padded", "123", FONT_123, "(01)00000000001236"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        stavewise::test::expectEncodes(GS1Databar14(row.data, 0), row.font, row.text);
    }
}

TEST(GS1Databar14, CharacterValues) {
    struct Row {
        const char* body;
        bool linked;
        std::array<int, 4> values;
    };
    const std::vector<Row> rows = {
        {"0000000000000", false, {0, 0, 0, 0}},
        {"2001234567890", false, {276, 312, 1563, 311}},
        {"9999999999999", false, {1380, 202, 621, 1488}},
        // 10^13 = 2204062 * 4537077 + 993226; 2204062 = 1380 * 1597 + 202 and
        // 993226 = 621 * 1597 + 1489.
        {"0000000000000", true, {1380, 202, 621, 1489}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.body);
        EXPECT_EQ(databar::characterValues(row.body, row.linked), row.values);
    }
}

TEST(GS1Databar14, LargestValue) {
    std::string text;
    const std::string font = encode("9999999999999", 0, &text);
    // 9 * (7 * 3 + 6 * 1) = 243 -> 7.
    EXPECT_EQ(text, "(01)99999999999997");
    const std::array<int, 4> values = {1380, 202, 621, 1488};
    for (std::size_t c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        GS1Databar14 encoder("", 0);
        int odd[4] = {};
        int even[4] = {};
        const int kind = c % 2 == 0 ? 16 : 15;
        encoder.getGS1W(values[c], 1, kind, odd);
        encoder.getGS1W(values[c], 0, kind, even);
        const std::array<int, 8> forward = {odd[0], even[0], odd[1], even[1], odd[2], even[2], odd[3], even[3]};
        EXPECT_EQ(charWidths(font, c), forward);
    }
}

TEST(GS1Databar14, CheckDigit) {
    struct Row {
        const char* digits;
        const char* withCheck;
    };
    const std::vector<Row> rows = {
        {"0000000000000", "00000000000000"},    // sum 0 -> 0
        {"0000000000055", "00000000000550"},    // 5 + 5*3 = 20 -> 0
        {"0000000000010", "00000000000109"},    // 1 -> 9
        {"2001234567890", "20012345678909"},    // 91 -> 9
        {"12345678901234", "123456789012341"},  // first 13: 109 -> 1, appended to the whole argument
    };
    GS1Databar14 encoder("", 0);
    for (const Row& row : rows) EXPECT_EQ(encoder.getMOD10(row.digits), row.withCheck) << row.digits;
}

TEST(GS1Databar14, FilterKeepsDigitsOnly) {
    GS1Databar14 encoder("", 0);
    EXPECT_EQ(encoder.filterInput("(01) 2001-234\xC3\xA9\x7f\t5678901234567890"), "0120012345678901234567890");
    EXPECT_EQ(encoder.filterInput(std::string("1\0" "2", 3)), "12");
    EXPECT_EQ(encoder.filterInput(""), "");
}

// Linkage flag 1 adds 10^13 to the value; 10^13 is 9999999999999 + 1, so the
// linked empty symbol shares c0, c1 and c2 with the unlinked 9999999999999 and
// has c3 = 1489 where that one has 1488. Any flag but exactly 1 is off.
TEST(GS1Databar14, LinkageFlag) {
    std::string text;
    const std::string linked = encode("", 1, &text);
    EXPECT_EQ(text, "(01)00000000000000");
    const std::string largest = encode("9999999999999", 0);
    for (std::size_t c : {0u, 1u, 2u}) EXPECT_EQ(segment(linked, c), segment(largest, c)) << c;
    EXPECT_NE(segment(linked, 3), segment(largest, 3));
    GS1Databar14 encoder("", 0);
    int odd[4] = {};
    int even[4] = {};
    encoder.getGS1W(1489, 1, 15, odd);
    encoder.getGS1W(1489, 0, 15, even);
    EXPECT_EQ(charWidths(linked, 3), (std::array<int, 8>{odd[0], even[0], odd[1], even[1], odd[2], even[2], odd[3], even[3]}));

    for (int flag : {0, 2, -1, 100}) EXPECT_EQ(encode("", flag), EMPTY_FONT) << flag;
    EXPECT_EQ(encode("2001234567890", 2), FONT_2001234567890);
}

// The ISO/IEC 24724 group starts and odd-element module counts, written out
// here independently of the encoder's tables (outer 16, inner 15 modules).
struct IsoGroup {
    int first;
    int oddModules;
};
constexpr std::array<IsoGroup, 5> ISO_OUTER = {{{0, 12}, {161, 10}, {961, 8}, {2015, 6}, {2715, 4}}};
constexpr std::array<IsoGroup, 4> ISO_INNER = {{{0, 5}, {336, 7}, {1036, 9}, {1516, 11}}};

template <std::size_t N>
int isoOddModules(const std::array<IsoGroup, N>& groups, int value) {
    int modules = 0;
    for (const IsoGroup& g : groups)
        if (value >= g.first) modules = g.oddModules;
    return modules;
}

std::array<int, 32> weights3Mod79() {
    std::array<int, 32> w{};
    int p = 1;
    for (int& x : w) {
        x = p;
        p = p * 3 % 79;
    }
    return w;
}

int finderIndex(const std::array<int, 5>& widths) {
    for (std::size_t i = 0; i < databar::FINDERS.size(); ++i)
        if (databar::FINDERS[i] == widths) return static_cast<int>(i);
    return -1;
}

// The structure every symbol must have, checked on many random GTINs (linked
// and not): 46 letters, guards "aA", light lower case / dark capitals, 96
// modules, each character's odd and even modules as its group demands, and
// finders that carry the checksum of the widths actually drawn. The random
// inputs also reach the checksum remainders around the skipped pair values.
TEST(GS1Databar14, RandomSymbolsAreWellFormed) {
    std::mt19937_64 rng(24724);
    std::uniform_int_distribution<int> digit(0, 9);
    const std::array<int, 32> weights = weights3Mod79();
    // Remainders 7, 8, 70, 71 must give pair values 7, 9, 71 and 73.
    const std::vector<std::pair<int, int>> boundaries = {{7, 7}, {8, 9}, {70, 71}, {71, 73}};
    std::vector<bool> seen(boundaries.size(), false);

    for (int n = 0; n < 20000; ++n) {
        std::string body;
        for (int i = 0; i < 13; ++i) body.push_back(static_cast<char>('0' + digit(rng)));
        const bool linked = n % 4 == 3;
        const std::string font = encode(body, linked ? 1 : 0);
        SCOPED_TRACE(body + (linked ? " linked" : ""));

        ASSERT_EQ(font.size(), 46u);
        ASSERT_EQ(font.substr(0, 2), "aA");
        ASSERT_EQ(font.substr(44), "aA");
        int modules = 0;
        for (std::size_t i = 0; i < font.size(); ++i) {
            const char lo = i % 2 == 0 ? 'a' : 'A';
            ASSERT_TRUE(font[i] >= lo && font[i] <= lo + 8) << "position " << i;
            modules += widthAt(font, i);
        }
        ASSERT_EQ(modules, 96);

        std::int64_t v = std::stoll(body) + (linked ? 10000000000000LL : 0);
        const std::array<int, 4> values = {static_cast<int>(v / 4537077 / 1597), static_cast<int>(v / 4537077 % 1597),
                                           static_cast<int>(v % 4537077 / 1597), static_cast<int>(v % 4537077 % 1597)};
        int sum = 0;
        for (std::size_t c = 0; c < 4; ++c) {
            const std::array<int, 8> w = charWidths(font, c);
            const int oddModules = c % 2 == 0 ? isoOddModules(ISO_OUTER, values[c]) : isoOddModules(ISO_INNER, values[c]);
            const int total = c % 2 == 0 ? 16 : 15;
            ASSERT_EQ(w[0] + w[2] + w[4] + w[6], oddModules) << "character " << c;
            ASSERT_EQ(w[1] + w[3] + w[5] + w[7], total - oddModules) << "character " << c;
            for (std::size_t j = 0; j < 8; ++j) sum += weights[8 * c + j] * w[j];
        }

        std::array<int, 5> left{};
        std::array<int, 5> right{};
        for (std::size_t k = 0; k < 5; ++k) {
            left[k] = widthAt(font, LEFT_FINDER + k);
            right[4 - k] = widthAt(font, RIGHT_FINDER + k);
        }
        const int pair = finderIndex(left) * 9 + finderIndex(right);
        ASSERT_GE(finderIndex(left), 0);
        ASSERT_GE(finderIndex(right), 0);
        const int remainder = sum % 79;
        ASSERT_EQ(pair, databar::finderPairValue(remainder));
        for (std::size_t b = 0; b < boundaries.size(); ++b) {
            if (remainder == boundaries[b].first) {
                seen[b] = true;
                ASSERT_EQ(pair, boundaries[b].second);
            }
        }
    }
    for (std::size_t b = 0; b < boundaries.size(); ++b)
        EXPECT_TRUE(seen[b]) << "no input reached remainder " << boundaries[b].first;
}

TEST(DataBarCommon, FinderPairSkipsEightAndSeventyTwo) {
    const std::vector<std::pair<int, int>> rows = {{0, 0}, {7, 7}, {8, 9}, {70, 71}, {71, 73}, {78, 80}};
    for (const auto& [remainder, pair] : rows) EXPECT_EQ(databar::finderPairValue(remainder), pair) << remainder;
}

TEST(DataBarCommon, CombinsIsTheBinomial) {
    GS1Databar14 encoder("", 0);
    std::vector<std::vector<int>> pascal;
    for (int n = 0; n <= 24; ++n) {
        std::vector<int> row(static_cast<std::size_t>(n) + 1, 1);
        for (int r = 1; r < n; ++r) row[static_cast<std::size_t>(r)] = pascal.back()[static_cast<std::size_t>(r) - 1] +
                                                                       pascal.back()[static_cast<std::size_t>(r)];
        pascal.push_back(row);
        for (int r = 0; r <= n; ++r)
            EXPECT_EQ(encoder.combins__GS1Databar14(n, r), row[static_cast<std::size_t>(r)]) << n << " over " << r;
    }
    // The published routine's convention for r > n, which the width routine meets.
    EXPECT_EQ(encoder.combins__GS1Databar14(2, 3), 1);
    EXPECT_EQ(encoder.combins__GS1Databar14(0, 1), 1);
}

// Every width pattern of four elements over `modules`, each 1..widest, in
// lexicographic order; with noNarrow 0 at least one element is 1 wide.
std::vector<std::array<int, 4>> enumeratePatterns(int modules, int widest, int noNarrow) {
    std::vector<std::array<int, 4>> out;
    for (int a = 1; a <= widest; ++a)
        for (int b = 1; b <= widest; ++b)
            for (int c = 1; c <= widest; ++c) {
                const int d = modules - a - b - c;
                if (d < 1 || d > widest) continue;
                if (noNarrow == 0 && a != 1 && b != 1 && c != 1 && d != 1) continue;
                out.push_back({a, b, c, d});
            }
    return out;
}

// The width routine must list the patterns of each group in lexicographic
// order. A group uses the first Todd odd and Teven even patterns of ISO/IEC
// 24724 tables 3 and 4 (the inner groups of 9 and 11 odd modules use fewer
// than exist), and holds Todd * Teven values.
TEST(DataBarCommon, WidthRoutineMatchesPatternEnumeration) {
    struct Kind {
        const char* name;
        const databar::GroupTable& odd;
        const databar::GroupTable& even;
        int modules;
        bool outer;
        std::vector<std::pair<int, int>> isoCounts;  // Todd, Teven per group
    };
    const std::vector<Kind> kinds = {
        {"outer", databar::OUTER_ODD, databar::OUTER_EVEN, 16, true, {{161, 1}, {80, 10}, {31, 34}, {10, 70}, {1, 126}}},
        {"inner", databar::INNER_ODD, databar::INNER_EVEN, 15, false, {{4, 84}, {20, 35}, {48, 10}, {81, 1}}},
    };
    GS1Databar14 encoder("", 0);
    for (const Kind& kind : kinds) {
        ASSERT_EQ(kind.odd.size, kind.isoCounts.size());
        ASSERT_EQ(kind.even.size, kind.isoCounts.size());
        int expectedFirst = 0;
        for (std::size_t row = 0; row < kind.odd.size; ++row) {
            SCOPED_TRACE(std::string(kind.name) + " group " + std::to_string(row));
            const databar::Group& o = kind.odd.rows[row];
            const databar::Group& e = kind.even.rows[row];
            const auto [oddCount, evenCount] = kind.isoCounts[row];
            EXPECT_EQ(o.first, expectedFirst);
            EXPECT_EQ(e.first, o.first);
            EXPECT_EQ(e.last, o.last);
            EXPECT_EQ(o.last - o.first + 1, oddCount * evenCount);
            EXPECT_EQ(o.modules + e.modules, kind.modules);
            EXPECT_EQ(o.divisor, kind.outer ? evenCount : oddCount);
            EXPECT_EQ(e.divisor, o.divisor);
            EXPECT_EQ(o.noNarrow, kind.outer ? 1 : 0);
            EXPECT_EQ(e.noNarrow, kind.outer ? 0 : 1);
            for (const auto& [g, count] : {std::pair{o, oddCount}, std::pair{e, evenCount}}) {
                EXPECT_EQ(g.elements, 4);
                const auto patterns = enumeratePatterns(g.modules, g.widest, g.noNarrow);
                ASSERT_LE(static_cast<std::size_t>(count), patterns.size());
                for (std::size_t s = 0; s < static_cast<std::size_t>(count); ++s) {
                    int w[4] = {};
                    EXPECT_EQ(encoder.getGS1widths(static_cast<int>(s), g.modules, 4, g.widest, g.noNarrow, w), 0);
                    ASSERT_EQ((std::array<int, 4>{w[0], w[1], w[2], w[3]}), patterns[s]) << "sub-value " << s;
                }
            }
            expectedFirst = o.last + 1;
        }
        EXPECT_EQ(expectedFirst, kind.outer ? 2841 : 1597);
    }
}

// The encoder looks widths up in tables built at compile time; they must agree
// with the width routine for every character value of both kinds.
TEST(DataBarCommon, PatternTablesAgreeWithGetGS1W) {
    GS1Databar14 encoder("", 0);
    for (int kind : {16, 15}) {
        for (int value = 0; value < (kind == 16 ? 2841 : 1597); ++value) {
            int odd[4] = {};
            int even[4] = {};
            encoder.getGS1W(value, 1, kind, odd);
            encoder.getGS1W(value, 0, kind, even);
            const databar::CharacterWidths w = databar::characterWidths(value, kind);
            for (std::size_t k = 0; k < 4; ++k) {
                ASSERT_EQ(w[2 * k], odd[k]) << kind << " " << value;
                ASSERT_EQ(w[2 * k + 1], even[k]) << kind << " " << value;
            }
        }
    }
}

TEST(DataBarCommon, GetGS1WIgnoresUnknownKindAndValue) {
    GS1Databar14 encoder("", 0);
    for (const auto& [value, kind] : std::vector<std::pair<int, int>>{{0, 14}, {0, 17}, {2841, 16}, {1597, 15}, {-1, 16}}) {
        int w[4] = {-7, -7, -7, -7};
        EXPECT_EQ(encoder.getGS1W(value, 1, kind, w), 0);
        EXPECT_EQ((std::array<int, 4>{w[0], w[1], w[2], w[3]}), (std::array<int, 4>{-7, -7, -7, -7}))
            << value << " kind " << kind;
    }
}

TEST(DataBarCommon, FinderPatternsSpanFifteenModules) {
    for (const auto& finder : databar::FINDERS) {
        int sum = 0;
        for (int w : finder) sum += w;
        EXPECT_EQ(sum, 15);
        EXPECT_EQ(finder[3], 1);
        EXPECT_EQ(finder[4], 1);
    }
}

// The encoder takes data that begins with 13 digits as its own body by testing
// the digit words; every other start must be fitted. Checked against the byte
// test for every byte value at each position, and for every pair of values at
// neighbouring positions (where a borrow or carry could hide one of them).
TEST(DataBarCommon, DigitWordTestAgreesWithByteTest) {
    const std::string digits = "2001234567890";
    const auto allDigits = [](const std::string& s) {
        for (char c : s)
            if (c < '0' || c > '9') return false;
        return true;
    };
    for (std::size_t i = 0; i < digits.size(); ++i) {
        for (int a = 0; a < 256; ++a) {
            std::string body = digits;
            body[i] = static_cast<char>(a);
            ASSERT_EQ(databar::allDigitValues(databar::bodyWords(body.data())), allDigits(body)) << i << " " << a;
            if (i + 1 == digits.size()) continue;
            for (int b = 0; b < 256; ++b) {
                body[i + 1] = static_cast<char>(b);
                ASSERT_EQ(databar::allDigitValues(databar::bodyWords(body.data())), allDigits(body))
                    << i << " " << a << " " << b;
            }
        }
    }
}

// A pair value is divided by 1597 with a multiplication; it must equal the
// division for every pair value there is.
TEST(DataBarCommon, PairDivisionByMultiplicationIsExact) {
    for (std::uint64_t pair = 0; pair < static_cast<std::uint64_t>(databar::PAIR_MODULUS); ++pair)
        ASSERT_EQ(databar::byInnerValues(pair), pair / 1597) << pair;
}

// The check digit from the digit words against the sum written out, for the
// smallest and largest sums (all zeros, all nines: 243) and random bodies.
TEST(DataBarCommon, CheckDigitFromWordsMatchesWeightedSum) {
    std::mt19937_64 rng(14);
    std::uniform_int_distribution<int> digit(0, 9);
    for (int n = 0; n < 20000; ++n) {
        std::string body;
        int sum = 0;
        for (std::size_t i = 0; i < 13; ++i) {
            const int d = n == 0 ? 9 : n == 1 ? 0 : digit(rng);
            body.push_back(static_cast<char>('0' + d));
            sum += d * (i % 2 == 0 ? 3 : 1);
        }
        ASSERT_EQ(databar::checkDigit(databar::bodyWords(body.data())), '0' + (10 - sum % 10) % 10) << body;
    }
}

}  // namespace
}  // namespace stavewise
