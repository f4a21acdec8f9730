// DataBarCommon.h: GS1 DataBar-14 (ISO/IEC 24724) data and arithmetic: the
// character group tables, finder patterns, checksum weights, the published
// width routine and the GTIN check digit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/AppendBuffer.h"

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

// Everything an encoder object refers to, so it can keep one reference.
struct Tables {
    const WeightTable& weights;
    const FinderTable& finders;
    const GroupTable& outerOdd;
    const GroupTable& outerEven;
    const GroupTable& innerOdd;
    const GroupTable& innerEven;
};
inline constexpr Tables TABLES{CHECKSUM_WEIGHTS, FINDERS, OUTER_ODD, OUTER_EVEN, INNER_ODD, INNER_EVEN};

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
// 0..1596 inner), as characterValues gives them. The encoder reads them where
// they are: copies on the stack, read back as a vector, stall the checksum.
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

// The symbol carries the GTIN without its check digit: 13 digits.
inline constexpr std::size_t GTIN_BODY = 13;

// Data written as the human-readable text shows it, "(01)" and the GTIN, means
// the GTIN: the AI must not be read as its first two digits.
constexpr std::string_view withoutAiPrefix(std::string_view data) {
    return data.substr(0, 4) == "(01)" ? data.substr(4) : data;
}


// GS1 check digit of the first 13 digits: weights 3, 1, 3... from the left,
// then the complement of the sum to the next multiple of ten. Fewer digits are
// summed as far as they go.
constexpr char checkDigit(std::string_view digits) {
    int sum = 0;
    for (std::size_t i = 0; i < GTIN_BODY && i < digits.size(); ++i) sum += (digits[i] - '0') * (i % 2 == 0 ? 3 : 1);
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

// The four data character values of a 13-digit body, in the order c0 (left
// outer), c1 (left inner), c2 (right outer), c3 (right inner). A linked symbol
// (one with a composite component above it) encodes 10^13 + the body.
std::array<int, 4> characterValues(std::string_view body, bool linked);

// Checksum remainder over the four characters' forward widths.
constexpr int checksum(const std::array<const CharacterWidths*, 4>& chars, const WeightTable& weights) {
    int sum = 0;
    for (std::size_t c = 0; c < 4; ++c)
        for (std::size_t j = 0; j < 8; ++j) sum += weights[8 * c + j] * (*chars[c])[j];
    return sum % CHECKSUM_MODULUS;
}

inline constexpr std::array<int, 2> GUARD{1, 1};
inline constexpr std::size_t ELEMENTS = 46;

// The font string: one letter per element, from left to right, written piece
// by piece. Light elements (even positions; the symbol starts with the light
// module of the guard) are 'a'..'i', dark ones 'A'..'I', for widths 1..9. All
// ASCII, so the letters are their own UTF-8 form. The position is kept in a
// local while a piece is written: byte stores may alias the member, and would
// make every step reload it.
struct ElementWidths {
    std::array<char, ELEMENTS> letters;  // each element is written before it is read
    std::size_t size = 0;

    static constexpr char letter(std::size_t position, int width) {
        return static_cast<char>((position % 2 == 0 ? 'a' : 'A') - 1 + width);
    }
    template <class Widths>
    void forward(const Widths& w) {
        std::size_t n = size;
        for (auto x : w) letters[n] = letter(n, x), ++n;
        size = n;
    }
    template <class Widths>
    void reversed(const Widths& w) {
        std::size_t n = size;
        for (auto it = w.rbegin(); it != w.rend(); ++it) letters[n] = letter(n, *it), ++n;
        size = n;
    }
};

// The letters, appended to out.
void appendWidthLetters(AppendBuffer& out, const ElementWidths& elements);

}  // namespace stavewise::gs1::databar
