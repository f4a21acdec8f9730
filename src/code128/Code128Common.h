// Code128Common.h: what every Code 128 encoder shares (values, the value to
// font code point rule, set A/B/C values, the modulo-103 check character) and
// the automatic code-set selection of Code128Auto and UCCEAN.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "common/AppendBuffer.h"
#include "common/Filter.h"
#include "common/UnicodeToUTF8.h"

namespace stavewise::code128 {

// Symbol character values with a fixed role (ISO/IEC 15417, table 1).
inline constexpr int VALUE_US_OR_DEL = 95;
inline constexpr int SHIFT = 98;
inline constexpr int CODE_C = 99;
inline constexpr int CODE_B = 100;
inline constexpr int FNC1 = 102;
inline constexpr int START_A = 103;
inline constexpr int START_B = 104;
inline constexpr int START_C = 105;
inline constexpr int STOP = 106;
inline constexpr int CHECK_MODULUS = 103;

// The font has one glyph per value: 0..94 sit on printable ASCII 32..126 and
// 95..106 continue at 227..238, skipping the range a font cannot use. -1 marks
// a value no symbol character has.
constexpr int character(int value) {
    if (value >= 0 && value <= 94) return value + 32;
    if (value >= 95 && value <= 106) return value + 132;
    return -1;
}

// The bytes each fixed set has a character for: set A has no lower case and
// nothing above "_"; set B is printable ASCII and DEL, control characters need
// set A.
inline constexpr auto inSetA = [](unsigned char c) { return c <= 95; };
inline constexpr auto inSetB = [](unsigned char c) { return c >= 32 && c <= 127; };

// The UTF-8 bytes of each value's glyph, so that writing a symbol character is
// one lookup: one byte for values 0..94, two for 95..106.
struct GlyphBytes {
    char bytes[2];
    unsigned char length;
    unsigned char unused;  // four bytes per entry make the lookup a shift
};

constexpr std::array<GlyphBytes, 107> glyphBytesTable() {
    std::array<GlyphBytes, 107> table{};
    for (std::size_t v = 0; v < table.size(); ++v) {
        char bytes[4]{};
        const char* end = writeUTF8(bytes, static_cast<unsigned>(character(static_cast<int>(v))));
        table[v] = {{bytes[0], bytes[1]}, static_cast<unsigned char>(end - bytes), 0};
    }
    return table;
}
inline constexpr std::array<GlyphBytes, 107> GLYPH_BYTES = glyphBytesTable();

// Writes the glyph of value (0..106) at p, which has room for two bytes (both
// are written), and returns the end of the glyph.
inline char* writeCharacter(char* p, int value) {
    const GlyphBytes& glyph = GLYPH_BYTES[static_cast<std::size_t>(value)];
    p[0] = glyph.bytes[0];
    p[1] = glyph.bytes[1];
    return p + glyph.length;
}

// Set A: control characters 0..31 are values 64..95, space.."_" are 0..63.
constexpr int valueA(int c) {
    if (c >= 0 && c <= 31) return c + 64;
    if (c >= 32 && c <= 95) return c - 32;
    return -1;
}

// Set B: space..DEL are values 0..95.
constexpr int valueB(int c) {
    if (c >= 32 && c <= 127) return c - 32;
    return -1;
}

constexpr int pairValue(char tens, char units) { return (tens - '0') * 10 + (units - '0'); }

// Check character of a symbol that stays in set A or B: the start value plus
// each data value weighted by its position, modulo 103. The callers' filters
// guarantee valueOf never returns -1 here.
template <class ValueOf>
int checkCharacterAB(int startValue, std::string_view data, ValueOf valueOf) {
    long sum = startValue;
    long weight = 1;
    for (char c : data) sum += weight++ * valueOf(static_cast<unsigned char>(c));
    return character(static_cast<int>(sum % CHECK_MODULUS));
}

// Check character of a set C symbol over an even number of digits.
int checkCharacterC(std::string_view evenDigits);

// Writes the set C pairs of an even number of digits as font code points at p
// (room for two bytes per pair) and returns the end.
char* writePairs(char* p, std::string_view evenDigits);

// Longest data a fixed-set A or B symbol carries, and the digit count a set C
// symbol is cut to (253, so that the leading "0" of odd counts still fits in
// 127 pairs).
inline constexpr std::size_t MAX_DATA_AB = 254;
inline constexpr std::size_t MAX_DIGITS_C = 253;

// A symbol that stays in set A or B: start, one character per data byte, check,
// stop, appended to font. The body (the data as drawn) is also the
// human-readable text, so it is appended to text as well.
template <class ValueOf>
void appendFixedSetSymbol(int startValue, std::string_view data, ValueOf valueOf, AppendBuffer& font,
                          AppendBuffer& text) {
    // Value 95 is the one two-byte glyph of the body; start, check and stop
    // are two bytes at most each.
    char* p = font.extend(2 * data.size() + 6);
    p = writeCharacter(p, startValue);
    const char* const body = p;
    for (char c : data) p = writeCharacter(p, valueOf(static_cast<unsigned char>(c)));
    text.append(body, static_cast<std::size_t>(p - body));
    p = writeUTF8(p, static_cast<unsigned>(checkCharacterAB(startValue, data, valueOf)));
    p = writeCharacter(p, STOP);
    font.commit(p);
}

// ---- Automatic code-set selection (Code128Auto, and UCCEAN after its
// application-identifier scan) ----

// FNC1 in data handed to the automatic encoders. It is the font code point of
// value 102, so it passes into the code-point string unchanged; filtered input
// never holds it, since the filters keep bytes 0..127 only.
inline constexpr unsigned char FNC1_MARKER = 234;

// Only runs of 8 or more digits switch to set C: 8 digits cost 6 symbol
// characters there (Code C, 4 pairs, Code B) against 8 in set B. Labels already
// printed depend on this exact threshold, so shorter runs stay in set B.
inline constexpr std::size_t MIN_SET_C_RUN = 8;

// Set B value of a byte of shifted data: a control character is read as the set
// A character that follows Shift, and the Shift byte 230 is value 98.
constexpr int valueAuto(int c) {
    if (c >= 0 && c <= 31) return c + 64;
    if (c >= 32 && c <= 127) return c - 32;
    if (c == character(SHIFT)) return SHIFT;
    return -1;
}

// Keeps bytes 0..127: every ASCII character has a set A or set B character.
std::string filterAuto(std::string_view data);
// The first `limit` of those bytes, written to out (keepAsciiTo).
std::size_t filterAutoTo(std::string_view data, std::size_t limit, char* out);

// Control characters become Shift (230) and c + 96, the set B byte whose value
// is the set A value c + 64 of the control character.
std::string addShift(std::string_view data);

// Length of the digit run at position, made even once it reaches 8 or more so a
// set C stretch never holds half a pair.
std::size_t usableDigitRun(std::string_view s, std::size_t position);
// The same for a signed position; a negative one finds no run.
int ScanAhead_8orMore_Numbers(std::string_view s, int position);

// Visits the set C stretch of count digits at position: Code C, the pairs,
// Code B. emit(value, codePoint) for each symbol character.
template <class Emit>
void forEachStretchCharacter(std::string_view s, std::size_t position, std::size_t count, Emit emit) {
    emit(CODE_C, static_cast<unsigned>(character(CODE_C)));
    for (std::size_t j = position; j + 1 < position + count; j += 2) {
        const int pair = pairValue(s[j], s[j + 1]);
        emit(pair, static_cast<unsigned>(character(pair)));
    }
    emit(CODE_B, static_cast<unsigned>(character(CODE_B)));
}

// Visits the symbol characters between Start B and the check character:
// emit(value, codePoint). Runs of 8 or more digits go to set C and back, DEL is
// drawn as 227, the marker is FNC1. The data may be raw or already passed
// through addShift: a raw control character yields the same Shift and set A
// character that addShift would have written, so encode() needs no copy.
template <class Emit>
void forEachCharacterB(std::string_view s, Emit emit) {
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (isDigit(c)) {
            const std::size_t run = usableDigitRun(s, i);
            if (run >= MIN_SET_C_RUN) {
                forEachStretchCharacter(s, i, run, emit);
            } else {
                for (std::size_t j = i; j < i + run; ++j) emit(valueB(s[j]), static_cast<unsigned char>(s[j]));
            }
            i += run;
            continue;
        }
        if (c >= 32 && c < 127) {  // printable ASCII, by far the most common: its own glyph
            emit(c - 32, c);
        } else if (c < 32) {
            emit(SHIFT, static_cast<unsigned>(character(SHIFT)));
            emit(valueAuto(c), static_cast<unsigned>(character(valueAuto(c))));
        } else if (c == FNC1_MARKER) {
            emit(FNC1, FNC1_MARKER);
        } else if (c == 127) {
            emit(VALUE_US_OR_DEL, static_cast<unsigned>(character(VALUE_US_OR_DEL)));
        } else {
            emit(valueAuto(c), c);
        }
        ++i;
    }
}

// Visits the symbol characters after Start C of data made of digits and
// markers: emit(value). Pairs are taken from the start of each digit stretch;
// a digit left alone before a marker or at the end is escaped as Code B, its
// set B character, Code C. Even digit strings (Code128Auto) give pairs only.
template <class Emit>
void forEachCharacterC(std::string_view s, Emit emit) {
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == FNC1_MARKER) {
            emit(FNC1);
            ++i;
        } else if (isDigit(c) && i + 1 < s.size() && isDigit(static_cast<unsigned char>(s[i + 1]))) {
            emit(pairValue(s[i], s[i + 1]));
            i += 2;
        } else {
            emit(CODE_B);
            emit(valueB(c));
            emit(CODE_C);
            ++i;
        }
    }
}

// Whether the data can be a set C symbol from start to stop: digits only (and
// markers, when allowed), and with evenRunsOnly every digit stretch between
// markers of even length. The empty string qualifies.
bool detectAllNumbers(std::string_view s, bool markersAllowed, bool evenRunsOnly);

// The code-point string: one byte per symbol character between Start B and
// the check character, for data after addShift.
std::string getAutoSwitchingAB(std::string_view shifted);

// accumulated followed by the set C stretch of count digits at position (cut
// to the digits the data has).
std::string OptimizeNumbers(std::string_view s, int position, std::string accumulated, int count);

// Check characters of the symbols above, weighting every symbol character the
// walks visit (Shift, Code C, pairs, Code B, FNC1 included) by its position.
int generateCheckDigit_Code128ABAuto(std::string_view shifted);
int generateCheckDigit_Code128CAuto(std::string_view digitsAndMarkers);

// The whole symbol, appended to out: Start C and the set C walk when setC, else
// Start B and the set B walk; then the check character and Stop.
void appendAutoSymbol(AppendBuffer& out, std::string_view data, bool setC);

}  // namespace stavewise::code128
