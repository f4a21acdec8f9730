// EanUpcCommon.h: what the EAN/UPC encoders share: glyph sets, guards, the
// digit filter and fitting rule, the modulo-10 check digit, and the symbol
// layouts built on the parity tables (EanUpcParity.h), all on numbers held in
// 64-bit words.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "common/AppendBuffer.h"
#include "common/CheckDigit.h"
#include "common/Filter.h"
#include "common/Words.h"
#include "eanupc/EanUpcParity.h"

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
// the longest symbol (extended UPC-A, 17 characters) is 17 bytes, written in
// place in one step.
static_assert(SET_UPCA_CHECK.zero + 9 < 128, "the highest code point of the family must stay one UTF-8 byte");

// The glyph of one digit character ('0'..'9') in a set.
constexpr unsigned glyph(GlyphSet set, char digit) { return static_cast<unsigned>(set.zero + (digit - '0')); }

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

// The digits each encoder fits the data to, before any check digit.
inline constexpr std::size_t EAN13_DIGITS = 12;
inline constexpr std::size_t UPCA_DIGITS = 11;
inline constexpr std::size_t EAN8_DIGITS = 7;
inline constexpr std::size_t UPCE_DIGITS = 6;
inline constexpr std::size_t EXT2_DIGITS = 2;
inline constexpr std::size_t EXT5_DIGITS = 5;

// Modulo-10 check digit over a digit string: weights 3 and 1 alternate, the
// first digit weighing firstWeight. EAN-13 passes 12 digits with firstWeight
// 1, UPC-A, EAN-8 and UPC-E pass 11 or 7 digits with firstWeight 3, so the
// digit next to the check digit always weighs 3, as ISO/IEC 15420 counts from
// the right. The encoders use checkCharacter below on their fitted numbers;
// this is for strings of any length.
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
    return complementDigit(firstWeight * first + (4 - firstWeight) * second);
}
inline constexpr int EAN13_FIRST_WEIGHT = 1;
inline constexpr int UPCA_FIRST_WEIGHT = 3;

// ---------------------------------------------------------------------------
// Numbers in words. Batch mode encodes millions of records, and every symbol
// of the family is a handful of digits at fixed places, so a record is worked
// on as whole 64-bit words instead of byte by byte: the check digit is one
// multiplication, and a symbol is its digits shifted into place plus a word
// of guards and set offsets, written with two or three stores.
//
// A Number holds up to 16 digit characters, digit i in byte i % 8 of word
// i / 8, byte 0 the least significant; bytes past the last digit are zero.
// Loads and stores put byte 0 first in memory on every machine.

using Word = std::uint64_t;

struct Number {
    Word lo;  // digits 0..7
    Word hi;  // digits 8..15
};


constexpr Word byteAt(unsigned char value, std::size_t position) { return Word{value} << (8 * position); }

constexpr unsigned char byteOf(Word word, std::size_t position) {
    return static_cast<unsigned char>(word >> (8 * position));
}

// '0' in each of the bytes 0..count-1: what a digit character is above its
// value.
constexpr Word zeros(std::size_t count) { return Word{'0'} * (EACH_BYTE & lowBytes(count)); }

// What turns a digit character into its glyph in a set, in each of the bytes
// 0..count-1. SET_OUTSIDE lies below '0', so its offset is negative and the
// word wraps modulo 2^64; adding it is still right, because every glyph byte
// it yields lies within 0..127 and so borrows nothing from its neighbour.
constexpr Word setOffsets(GlyphSet set, std::size_t count = 1) {
    return (Word{set.zero} - Word{'0'}) * (EACH_BYTE & lowBytes(count));
}

template <class Unsigned>
Word loadAs(const unsigned char* p) {
    Unsigned value;
    std::memcpy(&value, p, sizeof value);
    return fromLittleEndian(value);
}

// The COUNT bytes at p (1..8), zero above them. A count that is not a load
// size is two overlapping loads, whose shared bytes are equal and so survive
// the "or": nothing past p + COUNT is read, as the data may end a buffer.
template <std::size_t COUNT>
Word loadBytes(const void* bytes) {
    static_assert(COUNT >= 1 && COUNT <= 8);
    const auto* p = static_cast<const unsigned char*>(bytes);
    if constexpr (COUNT == 8) return loadAs<std::uint64_t>(p);
    if constexpr (COUNT >= 4 && COUNT < 8)
        return loadAs<std::uint32_t>(p) | loadAs<std::uint32_t>(p + COUNT - 4) << (8 * (COUNT - 4));
    if constexpr (COUNT >= 2 && COUNT < 4)
        return loadAs<std::uint16_t>(p) | loadAs<std::uint16_t>(p + COUNT - 2) << (8 * (COUNT - 2));
    if constexpr (COUNT == 1) return *p;
}

inline void storeWord(char* p, Word word) {
    word = fromLittleEndian(word);
    std::memcpy(p, &word, sizeof word);
}

template <std::size_t N>
Number loadNumber(const char* digits) {
    static_assert(N >= 1 && N <= 16);
    if constexpr (N <= 8)
        return {loadBytes<N>(digits), 0};
    else
        return {loadBytes<8>(digits), loadBytes<N - 8>(digits + 8)};
}

// Whether the N bytes at p are all digits, eight at a time.
template <std::size_t N>
bool allDigits(const char* p) {
    static_assert(N >= 1 && N <= 16);
    if constexpr (N >= 8) {
        return eightDigits(p) && eightDigits(p + N - 8);
    } else {
        char padded[8];
        storeWord(padded, loadBytes<N>(p) | (zeros(8) & ~lowBytes(N)));
        return eightDigits(padded);
    }
}

// fitDigitsTo, compiled apart: inlined, its loops would cost the usual path
// of the encoders below registers and stack.
void fitOtherDigits(std::string_view data, std::size_t count, char* out);

// The number an encoder draws before its check digit: the first N digits of
// the data, after leading zeros when it has fewer. Data that begins with N
// digits, nearly every record (with or without its check digit, which is
// cut), is loaded as it is.
template <std::size_t N>
Number fittedNumber(std::string_view data) {
    if (data.size() >= N && allDigits<N>(data.data())) return loadNumber<N>(data.data());
    char fitted[N];
    fitOtherDigits(data, N, fitted);
    return loadNumber<N>(fitted);
}

// The number with digit POSITION, past its last digit, set.
template <std::size_t POSITION>
Number withDigit(Number number, char digit) {
    static_assert(POSITION < 16);
    const Word byte = Word{static_cast<unsigned char>(digit)};
    if constexpr (POSITION < 8)
        number.lo |= byte << (8 * POSITION);
    else
        number.hi |= byte << (8 * (POSITION - 8));
    return number;
}

// The number one digit longer, a 0 in front: UPC-A as EAN-13.
inline Number withLeadingZero(Number number) {
    return {(number.lo << 8) | '0', (number.hi << 8) | (number.lo >> 56)};
}

// The check digit of an N-digit number (the rule of checkDigit): digit i
// weighs 3 when N - 1 - i is even. Byte j of the high word is digit 8 + j, of
// the same weight as digit j, so the two words are added first, and one
// multiplication sums the weighted bytes into the top byte. Up to 14 digits
// the sum stays below 256 (7 * 27 + 7 * 9) and no byte carries.
template <std::size_t N>
char checkCharacter(Number number) {
    static_assert(N >= 1 && N <= 14);
    constexpr Word TRIPLED = N % 2 == 0 ? 0xFF00FF00FF00FF00u : 0x00FF00FF00FF00FFu;
    Word values = (number.lo - zeros(N)) + (number.hi - zeros(N > 8 ? N - 8 : 0));
    values += 2 * (values & TRIPLED);
    return COMPLEMENT_DIGITS[static_cast<std::size_t>((values * EACH_BYTE) >> 56)];
}

// The text: the N digits of the number.
template <std::size_t N>
void appendNumber(AppendBuffer& out, Number number) {
    static_assert(N >= 1 && N <= 16);
    char* p = out.extend(16);
    storeWord(p, number.lo);
    if constexpr (N > 8) storeWord(p + 8, number.hi);
    out.commit(p + N);
}

// ---------------------------------------------------------------------------
// Symbols.

// The set offsets (setOffsets) of the N digits that a parity row draws, digit
// j in byte j.
template <std::size_t N>
Word paritySets(const ParityRow<N>& row) {
    static_assert(L == 0 && G == 1 && SET_G.zero > SET_L.zero, "a row's bytes scale to the offset between the sets");
    return loadBytes<N>(row.data()) * Word{SET_G.zero - SET_L.zero} + setOffsets(SET_L, N);
}

// EAN-13, the full 13-digit number: the first digit picks the left-half
// parity row; extended puts it as an outside digit before the left guard.
// UPC-A in normal style is this symbol with first digit 0.
inline void appendEan13(AppendBuffer& out, Number number, const Ean13Parity& parity, bool extended) {
    const unsigned char first = byteOf(number.lo, 0);
    const ParityRow<6>& row = parity[std::size_t{first} - '0'];
    char* p = out.extend(17);
    // Written in either style, kept only in the extended one.
    *p = static_cast<char>(glyph(SET_OUTSIDE, static_cast<char>(first)));
    p += extended ? 1 : 0;
    // "[", digits 1..6 in their sets, "-"; then digits 7..12 in set R, "]".
    storeWord(p, (number.lo & lowBytes(7) & ~lowBytes(1)) + (paritySets(row) << 8) + byteAt(LEFT_GUARD, 0) +
                     byteAt(CENTRE_GUARD, 7));
    storeWord(p + 8, ((number.lo >> 56) | (number.hi << 8)) + setOffsets(SET_R, 6) + byteAt(RIGHT_GUARD, 6));
    out.commit(p + 15);
}

// Extended UPC-A, the 12-digit number: outside digit, guard, the
// number-system digit in its own set, ten L/R digits, the check digit in its
// own set, guard, outside digit.
inline void appendUpcaExtended(AppendBuffer& out, Number number) {
    char* p = out.extend(17);
    storeWord(p, (number.lo & lowBytes(1)) + setOffsets(SET_OUTSIDE) + byteAt(LEFT_GUARD, 1) + (number.lo << 16) +
                     (setOffsets(SET_UPCA_FIRST) << 16) + (setOffsets(SET_L, 5) << 24));
    storeWord(p + 8, byteAt(CENTRE_GUARD, 0) + ((number.lo >> 48) << 8) + (setOffsets(SET_R, 5) << 8) +
                         (number.hi << 24) + (setOffsets(SET_UPCA_CHECK) << 48) + byteAt(RIGHT_GUARD, 7));
    p[16] = static_cast<char>(glyph(SET_OUTSIDE, static_cast<char>(byteOf(number.hi, 3))));
    out.commit(p + 17);
}

// EAN-8, the 8-digit number: four set-L and four set-R digits between the
// guards. It has no parity choice.
inline void appendEan8(AppendBuffer& out, Number number) {
    char* p = out.extend(16);
    storeWord(p, byteAt(LEFT_GUARD, 0) + ((number.lo & lowBytes(4)) << 8) + (setOffsets(SET_L, 4) << 8) +
                     byteAt(CENTRE_GUARD, 5) + ((number.lo >> 32) << 48) + (setOffsets(SET_R, 2) << 48));
    storeWord(p + 8, (number.lo >> 48) + setOffsets(SET_R, 2) + byteAt(RIGHT_GUARD, 2));
    out.commit(p + 11);
}

// UPC-E, the 8-digit number (number system, six digits, check digit): the six
// digits in the sets of the parity row between "{" and "}"; extended adds the
// outside number-system digit in front and the outside check digit behind.
inline void appendUpce(AppendBuffer& out, Number number, const ParityRow<6>& parity, bool extended) {
    const std::size_t outside = extended ? 1 : 0;
    char* p = out.extend(16);
    // The outside digits are written in either style, kept only in the
    // extended one.
    *p = static_cast<char>(glyph(SET_OUTSIDE, static_cast<char>(byteOf(number.lo, 0))));
    p += outside;
    storeWord(p, (number.lo & lowBytes(7) & ~lowBytes(1)) + (paritySets(parity) << 8) + byteAt(UPCE_START_GUARD, 0) +
                     byteAt(UPCE_END_GUARD, 7));
    p[8] = static_cast<char>(glyph(SET_OUTSIDE, static_cast<char>(byteOf(number.lo, 7))));
    out.commit(p + 8 + outside);
}

// Add-on, the N-digit number: "<", then the digits in the sets of the parity
// row, "+" between neighbours. Each digit and the character before it form a
// 16-bit lane, so the glyphs are spread apart by two shifts.
template <std::size_t N>
void appendAddOn(AppendBuffer& out, Number number, const ParityRow<N>& parity) {
    static_assert(N >= 1 && N <= 5);
    const Word glyphs = number.lo + paritySets(parity);
    Word lanes = glyphs & lowBytes(4);
    lanes = (lanes | (lanes << 16)) & 0x0000FFFF0000FFFFu;
    lanes = (lanes | (lanes << 8)) & 0x00FF00FF00FF00FFu;
    char* p = out.extend(16);
    storeWord(p, byteAt(ADD_ON_START_GUARD, 0) + (lanes << 8) + byteAt(ADD_ON_SEPARATOR, 2) +
                     byteAt(ADD_ON_SEPARATOR, 4) + byteAt(ADD_ON_SEPARATOR, 6));
    if constexpr (N > 4) storeWord(p + 8, byteAt(ADD_ON_SEPARATOR, 0) + (((glyphs >> 32) & lowBytes(1)) << 8));
    out.commit(p + 2 * N);
}

// Checksum that selects the five-digit add-on's parity row: digits at
// positions 0, 2, 4 weigh 3, at 1 and 3 weigh 9; the sum modulo 10 itself
// (not its complement) is the row. At most 3 * 27 + 2 * 81 = 243, so the
// weighted bytes sum without a carry.
inline std::size_t addOnChecksum(Number five) {
    const Word values = five.lo - zeros(5);
    const Word weighted = 3 * values + 6 * (values & 0x00000000FF00FF00u);
    return static_cast<std::size_t>((weighted * EACH_BYTE) >> 56) % 10;
}

// ---------------------------------------------------------------------------
// UPC-E zero suppression (number system 0). Either direction picks one of four
// rules by a digit or two and then only masks and shifts, so the rule is a
// table index rather than a branch that random data would mispredict. The
// words here hold digit values, so that masked-out places are zeros.

// Where the six UPC-E digits d1..d6 go in the UPC-A number u0..u10: u1..u7
// are d1..d6 shifted up a byte behind the number system u0 = 0 and masked,
// plus d6 shifted down for the first rule; u8..u10 are d1..d6 shifted down.
struct UpceExpansion {
    Word keptUp;       // of d shifted up a byte
    Word keptDown;     // of d shifted down 2 bytes
    unsigned shift;    // u8..u10: d shifted down by this many bits
    Word keptHigh;     // and masked so
};

// By the last digit d6.
constexpr std::array<UpceExpansion, 10> upceExpansions() {
    // 0-2: 0 d1 d2 d6 0000 d3 d4 d5 (manufacturer ends in 000, 100 or 200;
    // three product digits)
    constexpr UpceExpansion HUNDREDS{0x0000000000FFFF00u, 0x00000000FF000000u, 16, 0xFFFFFFu};
    // 3: 0 d1 d2 d3 00000 d4 d5 (manufacturer ends in 00; two product digits)
    constexpr UpceExpansion TENS{0x00000000FFFFFF00u, 0, 16, 0xFFFF00u};
    // 4: 0 d1 d2 d3 d4 00000 d5 (manufacturer ends in 0; one product digit)
    constexpr UpceExpansion UNITS{0x000000FFFFFFFF00u, 0, 16, 0xFF0000u};
    // 5-9: 0 d1 d2 d3 d4 d5 0000 d6 (product 0000d6)
    constexpr UpceExpansion PRODUCT{0x0000FFFFFFFFFF00u, 0, 24, 0xFF0000u};
    return {HUNDREDS, HUNDREDS, HUNDREDS, TENS, UNITS, PRODUCT, PRODUCT, PRODUCT, PRODUCT, PRODUCT};
}
inline constexpr std::array<UpceExpansion, 10> UPCE_EXPANSIONS = upceExpansions();

// The 11-digit UPC-A form (number system and ten digits, no check digit) of six
// UPC-E digits; the last digit says where the zeros go.
inline Number expandUpce(Number six) {
    const Word d = six.lo - zeros(6);
    const UpceExpansion& rule = UPCE_EXPANSIONS[byteOf(d, 5)];
    const Word low = ((d << 8) & rule.keptUp) | ((d >> 16) & rule.keptDown);
    const Word high = (d >> rule.shift) & rule.keptHigh;
    return {low + zeros(8), high + zeros(3)};
}
std::string expandUpce(std::string_view sixDigits);

// The reverse: the seven UPC-E digits z0..z6 (number system first) are u0..u6
// kept and masked, u8..u10 shifted up, and in z6 either u3 moved up or the
// digit of the rule.
struct UpcaCompression {
    Word kept;
    Word keptHigh;     // of u8..u10
    unsigned shift;    // and shifted up by this many bits
    Word movedThird;   // of u shifted up 3 bytes: u3 into z6
    Word ruleDigit;
};

// By the zeros of u3..u5 (upcaCompressionRule): the first rule of the four
// that the UPC-A number fits, which makes the result canonical.
inline constexpr std::array<UpcaCompression, 4> UPCA_COMPRESSIONS = {{
    {0x0000000000FFFFFFu, 0xFFFFFFu, 24, 0x00FF000000000000u, 0},  // u4 u5 = 00, u3 0-2: u0-u2 u8-u10 u3
    {0x00000000FFFFFFFFu, 0xFFFF00u, 24, 0, byteAt(3, 6)},         // u4 u5 = 00: u0-u3 u9 u10 3
    {0x000000FFFFFFFFFFu, 0xFF0000u, 24, 0, byteAt(4, 6)},         // u5 = 0: u0-u4 u10 4
    {0x0000FFFFFFFFFFFFu, 0xFF0000u, 32, 0, 0},                    // otherwise: u0-u5 u10
}};

// Counted rather than chosen by conditions, so that no branch depends on the
// digits.
constexpr std::size_t upcaCompressionRule(unsigned u3, unsigned u4, unsigned u5) {
    const unsigned zero5 = u5 == 0 ? 1 : 0;
    const unsigned zero4 = u4 == 0 ? 1 : 0;
    const unsigned small3 = u3 <= 2 ? 1 : 0;
    return 3 - zero5 * (1 + zero4 * (1 + small3));
}

// The 7-digit UPC-E form (number system and six digits) of an 11-digit UPC-A
// form made by expandUpce. Always the canonical form: expanding and compressing
// turns every non-canonical input into the one form a scanner would print.
inline Number compressUpca(Number eleven) {
    const Word low = eleven.lo - zeros(8);
    const Word high = eleven.hi - zeros(3);
    const UpcaCompression& rule =
        UPCA_COMPRESSIONS[upcaCompressionRule(byteOf(low, 3), byteOf(low, 4), byteOf(low, 5))];
    const Word z = (low & rule.kept) | ((high & rule.keptHigh) << rule.shift) | ((low << 24) & rule.movedThird) |
                   rule.ruleDigit;
    return {z + zeros(7), 0};
}
std::string compressUpca(std::string_view elevenDigits);

}  // namespace stavewise::eanupc
