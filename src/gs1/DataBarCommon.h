// DataBarCommon.h: GS1 DataBar-14 (ISO/IEC 24724) data and arithmetic: the
// character group tables, finder patterns, checksum weights, the published
// width routine, the letter tables built from them, the GTIN value split and
// check digit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "common/AppendBuffer.h"
#include "common/CheckDigit.h"
#include "common/Filter.h"
#include "common/StartupTable.h"
#include "common/Words.h"
#include "gs1/GtinCommon.h"

namespace stavewise::gs1::databar {

// One character group: the values first..last share the module counts below.
// For an outer character the divisor is the group's number of even-element
// combinations, for an inner one its number of odd-element combinations.
struct Group {
    int first;
    int last;
    int divisor;
    int modules;    // of the four odd (odd table) or the four even (even table) elements
    int elements;   // always 4
    int widest;     // widest element allowed
    int noNarrow;   // 1: a pattern without any one-module element is allowed
};

// A group table. The sub-value of a character is (value - first) / divisor in
// the outer odd and inner even tables, and (value - first) % divisor in the
// outer even and inner odd tables.
struct GroupTable {
    std::array<Group, 5> rows;
    std::size_t size;  // 5 outer groups, 4 inner groups
    bool quotient;
};

inline constexpr int OUTER = 16;  // modules of an outer (left or right end) character
inline constexpr int INNER = 15;  // modules of an inner character

// ISO/IEC 24724, table 3 (outer characters, values 0..2840): groups 1 to 5.
inline constexpr GroupTable OUTER_ODD{{{
                                          // first last divisor modules elements widest noNarrow
                                          {0, 160, 1, 12, 4, 8, 1},
                                          {161, 960, 10, 10, 4, 6, 1},
                                          {961, 2014, 34, 8, 4, 4, 1},
                                          {2015, 2714, 70, 6, 4, 3, 1},
                                          {2715, 2840, 126, 4, 4, 1, 1},
                                      }},
                                      5,
                                      /*quotient=*/true};
inline constexpr GroupTable OUTER_EVEN{{{
                                           {0, 160, 1, 4, 4, 1, 0},
                                           {161, 960, 10, 6, 4, 3, 0},
                                           {961, 2014, 34, 8, 4, 5, 0},
                                           {2015, 2714, 70, 10, 4, 6, 0},
                                           {2715, 2840, 126, 12, 4, 8, 0},
                                       }},
                                       5,
                                       /*quotient=*/false};

// ISO/IEC 24724, table 4 (inner characters, values 0..1596): groups 6 to 9.
inline constexpr GroupTable INNER_ODD{{{
                                          {0, 335, 4, 5, 4, 2, 0},
                                          {336, 1035, 20, 7, 4, 4, 0},
                                          {1036, 1515, 48, 9, 4, 6, 0},
                                          {1516, 1596, 81, 11, 4, 8, 0},
                                      }},
                                      4,
                                      /*quotient=*/false};
inline constexpr GroupTable INNER_EVEN{{{
                                           {0, 335, 4, 10, 4, 7, 1},
                                           {336, 1035, 20, 8, 4, 5, 1},
                                           {1036, 1515, 48, 6, 4, 3, 1},
                                           {1516, 1596, 81, 4, 4, 1, 1},
                                       }},
                                       4,
                                       /*quotient=*/true};

// The value split: V = left pair * 4537077 + right pair, and each pair is
// outer * 1597 + inner (1597 inner values, 2841 outer values).
inline constexpr std::int64_t PAIR_MODULUS = 4537077;
inline constexpr int INNER_VALUES = 1597;

// ISO/IEC 24724, table 6: the nine finder patterns, five element widths each.
using FinderTable = std::array<std::array<int, 5>, 9>;
inline constexpr FinderTable FINDERS{{
    {3, 8, 2, 1, 1},  // 0
    {3, 5, 5, 1, 1},
    {3, 3, 7, 1, 1},
    {3, 1, 9, 1, 1},
    {2, 7, 4, 1, 1},
    {2, 5, 6, 1, 1},  // 5
    {2, 3, 8, 1, 1},
    {1, 5, 7, 1, 1},
    {1, 3, 9, 1, 1},
}};

// Checksum weights: entry k is 3^k modulo 79. Data character c (0 left outer,
// 1 left inner, 2 right outer, 3 right inner) weighs its elements, in forward
// order, with entries 8c .. 8c + 7.
inline constexpr int CHECKSUM_MODULUS = 79;
using WeightTable = std::array<int, 32>;
constexpr WeightTable checksumWeights() {
    WeightTable w{};
    int p = 1;
    for (int& entry : w) {
        entry = p;
        p = p * 3 % CHECKSUM_MODULUS;
    }
    return w;
}
inline constexpr WeightTable CHECKSUM_WEIGHTS = checksumWeights();

// n over r with interleaved divisions, so every intermediate value stays small
// and exact in 32 bits. As in the published routine, n < r gives 1, not 0; the
// width routine relies on exactly this arithmetic.
constexpr int combins(int n, int r) {
    int minDenom = r;
    int maxDenom = n - r;
    if (r > n - r) {
        minDenom = n - r;
        maxDenom = r;
    }
    int val = 1;
    int j = 1;
    for (int i = n; i > maxDenom; --i) {
        val *= i;
        if (j <= minDenom) {
            val /= j;
            ++j;
        }
    }
    for (; j <= minDenom; ++j) val /= j;
    return val;
}

// The published DataBar width routine (ISO/IEC 24724, annex B): the widths of
// `elements` elements over n modules for a sub-value, enumerating the patterns
// in lexicographic order. With noNarrow 0, patterns without any one-module
// element are skipped.
constexpr int gs1Widths(int value, int n, int elements, int widest, int noNarrow, int* widths) {
    int narrowMask = 0;
    for (int b = 0; b < elements - 1; ++b) {
        int w = 1;
        narrowMask |= 1 << b;
        for (;;) {
            int sub = combins(n - w - 1, elements - b - 2);
            if (noNarrow == 0 && narrowMask == 0 && n - w - (elements - b - 1) >= elements - b - 1)
                sub -= combins(n - w - (elements - b), elements - b - 2);
            if (elements - b - 1 > 1) {
                int less = 0;
                for (int x = n - w - (elements - b - 2); x > widest; --x)
                    less += combins(n - w - x - 1, elements - b - 3);
                sub -= less * (elements - 1 - b);
            } else if (n - w > widest) {
                --sub;
            }
            if (value - sub < 0) break;
            value -= sub;
            ++w;
            narrowMask &= ~(1 << b);
        }
        widths[b] = w;
        n -= w;
    }
    widths[elements - 1] = n;
    return 0;
}

constexpr const Group* findGroup(const GroupTable& table, int value) {
    for (std::size_t i = 0; i < table.size; ++i)
        if (value >= table.rows[i].first && value <= table.rows[i].last) return &table.rows[i];
    return nullptr;
}

constexpr int subValue(const GroupTable& table, const Group& g, int value) {
    return table.quotient ? (value - g.first) / g.divisor : (value - g.first) % g.divisor;
}

constexpr const GroupTable* groupTable(int odd, int kind) {
    if (kind == OUTER) return odd == 1 ? &OUTER_ODD : &OUTER_EVEN;
    if (kind == INNER) return odd == 1 ? &INNER_ODD : &INNER_EVEN;
    return nullptr;
}

// The four odd (odd 1) or even (odd 0) widths of a character of kind OUTER or
// INNER. Another kind, or a value outside every group, writes nothing.
constexpr int gs1W(int value, int odd, int kind, int* widths) {
    const GroupTable* table = groupTable(odd, kind);
    if (table == nullptr) return 0;
    const Group* g = findGroup(*table, value);
    if (g == nullptr) return 0;
    return gs1Widths(subValue(*table, *g, value), g->modules, g->elements, g->widest, g->noNarrow, widths);
}

// The width routine costs some hundred binomials per character, far too slow
// for batch runs, so every group's patterns are worked out once, at compile
// time, by the routine itself: row r's sub-value s sits at offset[r] + s.
constexpr std::size_t subValueCount(const GroupTable& table, std::size_t row) {
    const Group& g = table.rows[row];
    return static_cast<std::size_t>(table.quotient ? (g.last - g.first) / g.divisor + 1 : g.divisor);
}

constexpr std::size_t patternCount(const GroupTable& table) {
    std::size_t n = 0;
    for (std::size_t row = 0; row < table.size; ++row) n += subValueCount(table, row);
    return n;
}

using Pattern = std::array<std::uint8_t, 4>;

template <std::size_t Count>
struct PatternTable {
    const GroupTable& groups;
    std::array<std::size_t, 5> offset;
    std::array<Pattern, Count> patterns;
};

template <std::size_t Count>
constexpr PatternTable<Count> buildPatterns(const GroupTable& table) {
    PatternTable<Count> result{table, {}, {}};
    std::size_t next = 0;
    for (std::size_t row = 0; row < table.size; ++row) {
        const Group& g = table.rows[row];
        result.offset[row] = next;
        for (std::size_t s = 0; s < subValueCount(table, row); ++s) {
            int w[4] = {};
            gs1Widths(static_cast<int>(s), g.modules, g.elements, g.widest, g.noNarrow, w);
            for (std::size_t k = 0; k < 4; ++k) result.patterns[next][k] = static_cast<std::uint8_t>(w[k]);
            ++next;
        }
    }
    return result;
}

inline constexpr auto OUTER_ODD_PATTERNS = buildPatterns<patternCount(OUTER_ODD)>(OUTER_ODD);
inline constexpr auto OUTER_EVEN_PATTERNS = buildPatterns<patternCount(OUTER_EVEN)>(OUTER_EVEN);
inline constexpr auto INNER_ODD_PATTERNS = buildPatterns<patternCount(INNER_ODD)>(INNER_ODD);
inline constexpr auto INNER_EVEN_PATTERNS = buildPatterns<patternCount(INNER_EVEN)>(INNER_EVEN);

// The same widths as gs1W, by table look-up. The value must lie in a group.
template <std::size_t Count>
constexpr const Pattern& pattern(const PatternTable<Count>& t, int value) {
    std::size_t row = 0;
    while (value > t.groups.rows[row].last) ++row;
    const int s = subValue(t.groups, t.groups.rows[row], value);
    return t.patterns[t.offset[row] + static_cast<std::size_t>(s)];
}

// A data character's eight widths in forward order: odd, even, odd, even...
using CharacterWidths = std::array<std::uint8_t, 8>;

constexpr CharacterWidths widthsFromPatterns(int value, int kind) {
    const Pattern& odd = kind == OUTER ? pattern(OUTER_ODD_PATTERNS, value) : pattern(INNER_ODD_PATTERNS, value);
    const Pattern& even = kind == OUTER ? pattern(OUTER_EVEN_PATTERNS, value) : pattern(INNER_EVEN_PATTERNS, value);
    return {odd[0], even[0], odd[1], even[1], odd[2], even[2], odd[3], even[3]};
}

// The same for every value of a kind, worked out at compile time: the group
// search and the divisions of a pattern lookup cost more than the rest of a
// symbol, and batch runs make millions.
template <std::size_t Count>
constexpr std::array<CharacterWidths, Count> characterTable(int kind) {
    std::array<CharacterWidths, Count> table{};
    for (std::size_t value = 0; value < Count; ++value) table[value] = widthsFromPatterns(static_cast<int>(value), kind);
    return table;
}
inline constexpr int OUTER_VALUES = 2841;
inline constexpr auto OUTER_CHARACTERS = characterTable<OUTER_VALUES>(OUTER);
inline constexpr auto INNER_CHARACTERS = characterTable<INNER_VALUES>(INNER);

// A character's widths; the value must lie in the kind's range (0..2840 outer,
// 0..1596 inner), as characterValues gives them.
constexpr const CharacterWidths& characterWidths(int value, int kind) {
    const std::size_t v = static_cast<std::size_t>(value);
    return kind == OUTER ? OUTER_CHARACTERS[v] : INNER_CHARACTERS[v];
}

// The checksum remainder made into the finder pair value 0..80: the pairs 8
// and 72 are not used (ISO/IEC 24724, 6.2.6), so the values above them shift.
constexpr int finderPairValue(int remainder) {
    int t = remainder;
    if (t > 7) ++t;
    if (t > 71) ++t;
    return t;
}

// The 13 body digits as digit values, one per byte, in two words of eight:
// digits 0..7 and digits 5..12. The words overlap rather than read past the
// body, which may end the data. Value, check digit and characters are all
// worked out from these two words, a few multiplications each instead of a
// step per digit.
struct BodyWords {
    std::uint64_t head;  // digit i in byte i
    std::uint64_t tail;  // digit 5 + i in byte i
};

inline BodyWords bodyWords(const char* body) {
    constexpr std::uint64_t ZEROS = 0x3030303030303030u;
    return {loadLittle(body) - ZEROS, loadLittle(body + GTIN_BODY - 8) - ZEROS};
}

// Whether both words hold digit values only, 0..9 in every byte: a byte
// below '0' has wrapped round to a high bit, and one above '9' gets it when
// 0x76 is added (0x0A + 0x76 = 0x80). A borrow or carry out of such a byte can
// make its neighbour look like a digit, but the byte itself still shows.
inline bool allDigitValues(const BodyWords& digits) {
    constexpr std::uint64_t ABOVE_NINE = 0x7676767676767676u;
    return ((digits.head | digits.tail | (digits.head + ABOVE_NINE) | (digits.tail + ABOVE_NINE)) & HIGH_BITS) == 0;
}

// The 13 body digits fitted from the data, its first 13 digits after leading
// zeros when it has fewer, and their words. Data that begins with 13 digits,
// as nearly all does, is its own body and is not copied; other data is fitted
// into `fitted`.
struct Body {
    const char* digits;
    BodyWords words;
};

inline Body fitBody(std::string_view data, char (&fitted)[GTIN_BODY]) {
    if (data.size() >= GTIN_BODY) {
        const BodyWords words = bodyWords(data.data());
        if (allDigitValues(words)) return {data.data(), words};
    }
    fitDigitsTo(data, GTIN_BODY, fitted);
    return {fitted, bodyWords(fitted)};
}

// Eight digit values, the most significant in the lowest byte, as a number:
// neighbours are joined into pairs, pairs into fours, fours into the eight.
// Each step is one multiplication: x * (10 * 256 + 1) >> 8 puts 10 times each
// byte plus the byte above it into the byte, and the mask keeps every other
// one; the bytes lost off the top are among those the mask drops. No lane
// overflows (99, 9999 and 99999999 fit 8, 16 and 32 bits).
constexpr std::uint64_t eightDigitValue(std::uint64_t x) {
    x = (x * (10 * 256 + 1) >> 8) & 0x00FF00FF00FF00FFu;
    x = (x * (100 * 65536 + 1) >> 16) & 0x0000FFFF0000FFFFu;
    return (x * (10000 * (std::uint64_t{1} << 32) + 1)) >> 32;
}

// GS1 check digit of the body: weights 3, 1, 3... from the left, then the
// complement of the sum to the next multiple of ten, read from the table of
// sums. The weighted digits stay one per byte (27 at most) and 13 of them add
// up to 243 at most, so one multiplication adds all the bytes up into the top
// one without a carry. The table has a check digit for every byte, so that
// words of other bytes than digits (getMOD10 takes any string) still read
// inside it.
inline char checkDigit(const BodyWords& digits) {
    constexpr std::uint64_t EVEN_BYTES = 0x00FF00FF00FF00FFu;
    constexpr std::uint64_t TAIL_ONLY = 0xFFFFFFFFFF000000u;  // digits 8..12; the head has 5..7
    const std::uint64_t head = digits.head + 2 * (digits.head & EVEN_BYTES);
    const std::uint64_t tail = (digits.tail + 2 * (digits.tail & ~EVEN_BYTES)) & TAIL_ONLY;
    return COMPLEMENT_DIGITS[((head + tail) * 0x0101010101010101u) >> 56];
}

// The same for the first 13 digits of a string of digits; fewer are summed as
// far as they go (the zeros after them weigh nothing).
inline char checkDigit(std::string_view digits) {
    char body[GTIN_BODY];
    std::memset(body, '0', GTIN_BODY);
    digits.copy(body, GTIN_BODY);
    return checkDigit(bodyWords(body));
}

// A pair value (below 4537077, so below 2^23) divided by 1597, by one
// multiplication and a shift: with M = 2^40 / 1597 rounded up, n * M / 2^40
// is exact for every n below 2^23, because M * 1597 exceeds 2^40 by no more
// than 2^(40 - 23). The compiler knows no such bound and emits a longer
// sequence for a plain division.
inline constexpr int RECIPROCAL_SHIFT = 40;
inline constexpr std::uint64_t INNER_RECIPROCAL =
    ((std::uint64_t{1} << RECIPROCAL_SHIFT) + INNER_VALUES - 1) / INNER_VALUES;
static_assert(PAIR_MODULUS <= std::int64_t{1} << 23);
static_assert(INNER_RECIPROCAL * INNER_VALUES - (std::uint64_t{1} << RECIPROCAL_SHIFT) <=
              std::uint64_t{1} << (RECIPROCAL_SHIFT - 23));
constexpr std::uint64_t byInnerValues(std::uint64_t pair) { return pair * INNER_RECIPROCAL >> RECIPROCAL_SHIFT; }

// The body as the number V (plus 10^13 for a linked symbol, one with a
// composite component above it) and V split into the four data character
// values, in the order c0 (left outer), c1 (left inner), c2 (right outer), c3
// (right inner).
inline std::array<std::size_t, 4> characterValues(const BodyWords& digits, bool linked) {
    const std::uint64_t first5 = eightDigitValue(digits.head << 24);  // digits 0..4 after three zeros
    std::uint64_t v = first5 * 100'000'000 + eightDigitValue(digits.tail);
    if (linked) v += 10'000'000'000'000;
    const std::uint64_t left = v / PAIR_MODULUS;
    const std::uint64_t right = v % PAIR_MODULUS;
    const std::uint64_t leftOuter = byInnerValues(left);
    const std::uint64_t rightOuter = byInnerValues(right);
    // Each value is below 2^23, so it fits a 32-bit size_t too.
    return {static_cast<std::size_t>(leftOuter), static_cast<std::size_t>(left - leftOuter * INNER_VALUES),
            static_cast<std::size_t>(rightOuter), static_cast<std::size_t>(right - rightOuter * INNER_VALUES)};
}
std::array<int, 4> characterValues(std::string_view body, bool linked);  // body: 13 digits

// Where the pieces of the 46 elements begin. Light elements are at even
// positions: the symbol starts with the light module of the left guard.
inline constexpr std::size_t ELEMENTS = 46;
inline constexpr std::size_t LEFT_OUTER_AT = 2;     // c0, forward
inline constexpr std::size_t LEFT_FINDER_AT = 10;   // forward
inline constexpr std::size_t LEFT_INNER_AT = 15;    // c1, reversed
inline constexpr std::size_t RIGHT_INNER_AT = 23;   // c3, forward
inline constexpr std::size_t RIGHT_FINDER_AT = 31;  // reversed
inline constexpr std::size_t RIGHT_OUTER_AT = 36;   // c2, reversed
inline constexpr std::size_t RIGHT_GUARD_AT = 44;

// The font string names each element by a letter: 'a'..'i' for light
// elements of width 1..9, 'A'..'I' for dark ones. All ASCII, so the letters
// are their own UTF-8 form.
constexpr char letter(std::size_t position, int width) {
    return static_cast<char>((position % 2 == 0 ? 'a' : 'A') - 1 + width);
}
inline constexpr std::array<char, 2> GUARD_LETTERS{letter(0, 1), letter(1, 1)};  // 1, 1 at an even position

// What the encoder needs of the character values of a kind, worked out at
// compile time: each value's eight letters drawn forward where its kind is
// drawn forward (outer at c0's place, inner at c3's), and its part of the
// checksum in each of the two places of its kind (c0 and c2, or c1 and c3), so
// that a symbol's checksum is four additions. Letters and parts are kept in two
// arrays, whose entries of 8 and 2 bytes the index reaches by a scaled address.
template <std::size_t Count>
struct LetterTable {
    std::array<std::array<char, 8>, Count> forward;
    std::array<std::array<std::uint8_t, 2>, Count> weighted;  // weight times width, modulo 79, left and right
};

template <std::size_t Count, class Widths>
constexpr LetterTable<Count> letterTable(Widths widthsOf, std::size_t forwardAt, std::size_t leftCharacter) {
    LetterTable<Count> table{};
    for (std::size_t value = 0; value < Count; ++value) {
        const CharacterWidths w = widthsOf(value);
        for (std::size_t j = 0; j < 8; ++j) table.forward[value][j] = letter(forwardAt + j, w[j]);
        for (std::size_t side = 0; side < 2; ++side) {
            const std::size_t c = leftCharacter + 2 * side;
            int sum = 0;
            for (std::size_t j = 0; j < 8; ++j) sum += CHECKSUM_WEIGHTS[8 * c + j] * w[j];
            table.weighted[value][side] = static_cast<std::uint8_t>(sum % CHECKSUM_MODULUS);
        }
    }
    return table;
}

// The letters of both finders for each sum of the four characters' checksum
// parts (0..312; indexed by the sum, the table takes the remainder itself):
// the left finder forward, the right one reversed, at their places. Each takes
// eight bytes so that it is stored as one word; its last three are spare, and
// the character after it overwrites them.
struct FinderLetters {
    std::array<char, 8> left;
    std::array<char, 8> right;
};
inline constexpr std::size_t CHECKSUM_SUMS = 4 * (CHECKSUM_MODULUS - 1) + 1;

constexpr std::array<FinderLetters, CHECKSUM_SUMS> finderLetterTable() {
    std::array<FinderLetters, CHECKSUM_SUMS> table{};
    for (std::size_t sum = 0; sum < table.size(); ++sum) {
        const auto pair = static_cast<std::size_t>(finderPairValue(static_cast<int>(sum) % CHECKSUM_MODULUS));
        const std::array<int, 5>& left = FINDERS[pair / 9];
        const std::array<int, 5>& right = FINDERS[pair % 9];
        for (std::size_t k = 0; k < 5; ++k) {
            table[sum].left[k] = letter(LEFT_FINDER_AT + k, left[k]);
            table[sum].right[k] = letter(RIGHT_FINDER_AT + k, right[4 - k]);
        }
    }
    return table;
}

#ifdef STAVEWISE_TABLES_AT_STARTUP
// 49 KB of letters (common/StartupTable.h). The character tables are not
// needed then either: the widths come from the patterns directly.
template <int Kind>
CharacterWidths widthsAtStartup(std::size_t value) {
    return widthsFromPatterns(static_cast<int>(value), Kind);
}
inline const auto OUTER_LETTERS = madeAtStartup(
    [] { return letterTable<OUTER_VALUES>(widthsAtStartup<OUTER>, LEFT_OUTER_AT, /*leftCharacter=*/0); });
inline const auto INNER_LETTERS = madeAtStartup(
    [] { return letterTable<INNER_VALUES>(widthsAtStartup<INNER>, RIGHT_INNER_AT, /*leftCharacter=*/1); });
inline const auto FINDER_LETTERS = madeAtStartup(finderLetterTable);
#else
inline constexpr auto OUTER_LETTERS = letterTable<OUTER_VALUES>(
    [](std::size_t value) { return OUTER_CHARACTERS[value]; }, LEFT_OUTER_AT, /*leftCharacter=*/0);
inline constexpr auto INNER_LETTERS = letterTable<INNER_VALUES>(
    [](std::size_t value) { return INNER_CHARACTERS[value]; }, RIGHT_INNER_AT, /*leftCharacter=*/1);
inline constexpr auto FINDER_LETTERS = finderLetterTable();
#endif

// Everything an encoder object refers to, so it can keep one reference: the
// standard's tables, and the letter tables made from them.
struct Tables {
    const WeightTable& weights;
    const FinderTable& finders;
    const GroupTable& outerOdd;
    const GroupTable& outerEven;
    const GroupTable& innerOdd;
    const GroupTable& innerEven;
    const LetterTable<OUTER_VALUES>& outerLetters;
    const LetterTable<INNER_VALUES>& innerLetters;
    const std::array<FinderLetters, CHECKSUM_SUMS>& finderLetters;
};
inline constexpr Tables TABLES{CHECKSUM_WEIGHTS, FINDERS,       OUTER_ODD,     OUTER_EVEN,     INNER_ODD,
                               INNER_EVEN,       OUTER_LETTERS, INNER_LETTERS, FINDER_LETTERS};

// Eight letters stored at `at`, as they are or in reverse order. Reversed, each
// of a character's eight elements lands on a position of the other kind
// (light for dark), so its letter also changes case; 0x20 is what 'a' and 'A'
// differ by. Reversing the bytes of a word in memory reverses them on any byte
// order.
inline void putForward(char* at, const std::array<char, 8>& letters) { std::memcpy(at, letters.data(), 8); }
inline void putReversed(char* at, const std::array<char, 8>& letters) {
    std::uint64_t word;
    std::memcpy(&word, letters.data(), 8);
    word = __builtin_bswap64(word) ^ 0x2020202020202020u;
    std::memcpy(at, &word, 8);
}

// The human-readable text: "(01)", the body and its check digit.
inline void appendText(AppendBuffer& text, const char* body, char check) {
    constexpr std::size_t SIZE = AI_PREFIX.size() + GTIN_BODY + 1;
    char* out = text.extend(SIZE);
    std::memcpy(out, AI_PREFIX.data(), AI_PREFIX.size());
    std::memcpy(out + AI_PREFIX.size(), body, GTIN_BODY);
    out[SIZE - 1] = check;
    text.commit(out + SIZE);
}

}  // namespace stavewise::gs1::databar
