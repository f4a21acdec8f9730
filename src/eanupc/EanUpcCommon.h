// EanUpcCommon.h: what the EAN/UPC encoders share: glyph sets, guards, the
// digit filter and fitting rule, the modulo-10 check digit, the parity tables
// of ISO/IEC 15420 and the symbol layouts built from them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/AppendBuffer.h"
#include "common/Filter.h"
#include "common/UnicodeToUTF8.h"

namespace stavewise::eanupc {

// ---------------------------------------------------------------------------
// Glyph sets. The EAN/UPC fonts draw digit d of a set as the code point
// zero + d. A code point means something only within one symbology's font:
// 114..120 are G-set digits in EAN-13 but UPC-A check digits in UPC-A.
// (Named SET_L, not L_SET: <unistd.h> defines L_SET as a macro.)
struct GlyphSet {
    unsigned char zero;
};

inline constexpr GlyphSet SET_L{'0'};          // left half, odd parity (set A)
inline constexpr GlyphSet SET_G{'o'};          // left half, even parity (set B)
inline constexpr GlyphSet SET_R{'a'};          // right half (set C)
inline constexpr GlyphSet SET_OUTSIDE{'!'};    // text digit outside the guards, extended style
inline constexpr GlyphSet SET_UPCA_FIRST{'A'}; // extended UPC-A number-system digit, inside the guard
inline constexpr GlyphSet SET_UPCA_CHECK{'r'}; // extended UPC-A check digit, inside the guard

// Guard characters.
inline constexpr unsigned char LEFT_GUARD = '[';
inline constexpr unsigned char CENTRE_GUARD = '-';
inline constexpr unsigned char RIGHT_GUARD = ']';
inline constexpr unsigned char UPCE_START_GUARD = '{';
inline constexpr unsigned char UPCE_END_GUARD = '}';
inline constexpr unsigned char ADD_ON_START_GUARD = '<';
inline constexpr unsigned char ADD_ON_SEPARATOR = '+';

// Every glyph of the family is ASCII, so each font character is one byte and
// the longest symbol (extended UPC-A, 17 characters) is 17 bytes. The normal
// styles (at most 15) fit a string's own buffer, so encoders do not reserve.
static_assert(SET_UPCA_CHECK.zero + 9 < 128, "the highest code point of the family must stay one UTF-8 byte");

// The glyph of one digit character ('0'..'9') in a set.
constexpr unsigned glyph(GlyphSet set, char digit) { return static_cast<unsigned>(set.zero + (digit - '0')); }

inline void appendGlyph(AppendBuffer& out, GlyphSet set, char digit) { appendUTF8(out, glyph(set, digit)); }

// ---------------------------------------------------------------------------
// Parity tables: which left-half set draws each digit. The standard names the
// sets odd (A, here L) and even (B, here G).
inline constexpr std::uint8_t L = 0;
inline constexpr std::uint8_t G = 1;

template <std::size_t N>
using ParityRow = std::array<std::uint8_t, N>;

constexpr GlyphSet paritySet(std::uint8_t parity) { return parity == G ? SET_G : SET_L; }

// EAN-13: the first digit is not drawn; it selects the sets of the six
// left-half digits (ISO/IEC 15420, table of number-set combinations).
using Ean13Parity = std::array<ParityRow<6>, 10>;
inline constexpr Ean13Parity EAN13_PARITY = {{
    {L, L, L, L, L, L},  // 0 (UPC-A)
    {L, L, G, L, G, G},  // 1
    {L, L, G, G, L, G},  // 2
    {L, L, G, G, G, L},  // 3
    {L, G, L, L, G, G},  // 4
    {L, G, G, L, L, G},  // 5
    {L, G, G, G, L, L},  // 6
    {L, G, L, G, L, G},  // 7
    {L, G, L, G, G, L},  // 8
    {L, G, G, L, G, L},  // 9
}};

// UPC-E: the check digit is not drawn; it selects the sets of the six digits
// (ISO/IEC 15420, UPC-E parity patterns for number system 0).
inline constexpr std::array<ParityRow<6>, 10> UPCE_NS0_PARITY = {{
    {G, G, G, L, L, L},  // 0
    {G, G, L, G, L, L},  // 1
    {G, G, L, L, G, L},  // 2
    {G, G, L, L, L, G},  // 3
    {G, L, G, G, L, L},  // 4
    {G, L, L, G, G, L},  // 5
    {G, L, L, L, G, G},  // 6
    {G, L, G, L, G, L},  // 7
    {G, L, G, L, L, G},  // 8
    {G, L, L, G, L, G},  // 9
}};

// Indexed [check digit][number system][position]. Number system 1 uses the
// complement of each number-system-0 row; this program always encodes number
// system 0, but keeps the whole table of the standard.
using UpceParity = std::array<std::array<ParityRow<6>, 2>, 10>;

constexpr UpceParity makeUpceParity() {
    UpceParity table{};
    for (std::size_t check = 0; check < 10; ++check)
        for (std::size_t j = 0; j < 6; ++j) {
            table[check][0][j] = UPCE_NS0_PARITY[check][j];
            table[check][1][j] = UPCE_NS0_PARITY[check][j] == G ? L : G;
        }
    return table;
}
inline constexpr UpceParity UPCE_PARITY = makeUpceParity();

// Two-digit add-on, by value modulo 4: bit 1 sets the first digit, bit 0 the
// second (ISO/IEC 15420, two-digit add-on parity).
using Ext2Parity = std::array<ParityRow<2>, 4>;
inline constexpr Ext2Parity EXT2_PARITY = {{
    {L, L},  // 0
    {L, G},  // 1
    {G, L},  // 2
    {G, G},  // 3
}};

// Five-digit add-on, by its checksum k (ISO/IEC 15420, five-digit add-on
// parity).
using Ext5Parity = std::array<ParityRow<5>, 10>;
inline constexpr Ext5Parity EXT5_PARITY = {{
    {G, G, L, L, L},  // 0
    {G, L, G, L, L},  // 1
    {G, L, L, G, L},  // 2
    {G, L, L, L, G},  // 3
    {L, G, G, L, L},  // 4
    {L, L, G, G, L},  // 5
    {L, L, L, G, G},  // 6
    {L, G, L, G, L},  // 7
    {L, G, L, L, G},  // 8
    {L, L, G, L, G},  // 9
}};

// ---------------------------------------------------------------------------
// Input.

constexpr int digitValue(char digit) { return digit - '0'; }

// Keeps the bytes '0'..'9' in order; everything else, UTF-8 sequences
// included, is dropped. No length limit: fitDigits sets the length.
inline std::string filterDigits(std::string data) {
    keepBytesInPlace(data, isDigit);
    return data;
}

// Every EAN/UPC symbol has a fixed digit count: surplus digits (a supplied
// check digit among them) are cut, short data gets leading zeros.
inline std::string fitDigits(std::string digits, std::size_t count) {
    stavewise::fitDigits(digits, count);
    return digits;
}

// What an encoder needs of the data: its first `count` digits, padded with
// leading zeros, written to the count bytes at out. Only those digits are
// copied, so a small buffer on the stack holds them.
inline std::string_view fittedDigits(std::string_view data, std::size_t count, char* out) {
    fitDigitsTo(data, count, out);
    return {out, count};
}

// Modulo-10 check digit over a digit string: weights 3 and 1 alternate, the
// first digit weighing firstWeight; the result makes the weighted sum a
// multiple of 10. EAN-13 passes 12 digits with firstWeight 1, UPC-A, EAN-8 and
// UPC-E pass 11 or 7 digits with firstWeight 3, so the digit next to the check
// digit always weighs 3, as ISO/IEC 15420 counts from the right.
inline char checkDigit(std::string_view digits, int firstWeight) {
    // Two independent sums (positions 0, 2, 4, ... and 1, 3, 5, ...) weighted
    // once at the end; 64 bits cannot overflow for any string that fits in
    // memory.
    long long first = 0;
    long long second = 0;
    const std::size_t n = digits.size();
    std::size_t i = 0;
    for (; i + 1 < n; i += 2) {
        first += digitValue(digits[i]);
        second += digitValue(digits[i + 1]);
    }
    if (i < n) first += digitValue(digits[i]);
    const long long sum = firstWeight * first + (4 - firstWeight) * second;
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}
inline constexpr int EAN13_FIRST_WEIGHT = 1;
inline constexpr int UPCA_FIRST_WEIGHT = 3;

// ---------------------------------------------------------------------------
// Symbols. Each takes the full number, check digit included.

// EAN-13 (13 digits): the first digit picks the left-half parity row of the
// table. extended puts the first digit as an outside digit before the left
// guard. UPC-A in normal style is this symbol with first digit 0.
inline void appendEan13(AppendBuffer& out, char firstDigit, std::string_view twelveDigits, const Ean13Parity& parity,
                        bool extended);

// Extended UPC-A (12 digits): outside digit, guard, the number-system digit in
// its own set, ten L/R digits, the check digit in its own set, guard, outside
// digit.
void appendUpcaExtended(AppendBuffer& out, std::string_view twelveDigits);

// EAN-8 (8 digits): four L-set and four R-set digits between the guards.
void appendEan8(AppendBuffer& out, std::string_view eightDigits);

// UPC-E: the six digits in the sets of the parity row between "{" and "}";
// extended adds the outside number-system digit in front and the outside check
// digit behind.
void appendUpce(AppendBuffer& out, std::string_view eightDigits, const ParityRow<6>& parity, bool extended);

// Add-on: "<", then the digits in the sets of the parity row, "+" between
// neighbours.
template <std::size_t N>
void appendAddOn(AppendBuffer& out, std::string_view digits, const ParityRow<N>& parity) {
    appendUTF8(out, ADD_ON_START_GUARD);
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) appendUTF8(out, ADD_ON_SEPARATOR);
        appendGlyph(out, paritySet(parity[i]), digits[i]);
    }
}

// Checksum that selects the five-digit add-on's parity row: digits at
// positions 0, 2, 4 weigh 3, at 1 and 3 weigh 9; the sum modulo 10 itself
// (not its complement) is the row.
int addOnChecksum(std::string_view fiveDigits);

// ---------------------------------------------------------------------------
// UPC-E zero suppression (number system 0).

// The 11-digit UPC-A form (number system and ten digits, no check digit) of six
// UPC-E digits; the last digit says where the zeros go.
std::string expandUpce(std::string_view sixDigits);
// The same written to the 11 bytes at out.
void expandUpceTo(std::string_view sixDigits, char* out);

// The 7-digit UPC-E form (number system and six digits) of an 11-digit UPC-A
// form made by expandUpce. Always the canonical form: expanding and compressing
// turns every non-canonical input into the one form a scanner would print.
std::string compressUpca(std::string_view elevenDigits);
// The same written to the 7 bytes at out.
void compressUpcaTo(std::string_view elevenDigits, char* out);

// ---------------------------------------------------------------------------
// Inline, like checkDigit, because they are most of the work of an EAN-13 or
// UPC-A record in batch mode.

// Every glyph of the family is one byte, so the guarded halves are written in
// place, in one step.
inline void appendGuarded(AppendBuffer& out, std::string_view left, const std::uint8_t* leftParity, std::string_view right) {
    char* p = out.extend(left.size() + right.size() + 3);
    *p++ = static_cast<char>(LEFT_GUARD);
    for (std::size_t i = 0; i < left.size(); ++i) *p++ = static_cast<char>(glyph(paritySet(leftParity[i]), left[i]));
    *p++ = static_cast<char>(CENTRE_GUARD);
    for (char digit : right) *p++ = static_cast<char>(glyph(SET_R, digit));
    *p++ = static_cast<char>(RIGHT_GUARD);
    out.commit(p);
}

inline void appendEan13(AppendBuffer& out, char firstDigit, std::string_view twelveDigits, const Ean13Parity& parity,
                        bool extended) {
    if (extended) appendGlyph(out, SET_OUTSIDE, firstDigit);
    const ParityRow<6>& row = parity[static_cast<std::size_t>(digitValue(firstDigit))];
    appendGuarded(out, twelveDigits.substr(0, 6), row.data(), twelveDigits.substr(6, 6));
}

}  // namespace stavewise::eanupc
