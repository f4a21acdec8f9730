// Code128Common.h: what every Code 128 encoder shares (values, the value to
// font code point rule, set A/B/C values, the modulo-103 check character) and
// the automatic code-set selection of Code128Auto and UCCEAN.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "code128/Code128Short.h"
#include "common/AppendBuffer.h"
#include "common/Filter.h"
#include "common/UnicodeToUTF8.h"
#include "common/Words.h"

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

// The check sums of short data (SHORT_MAX bytes) stay below this: at most
// 38 symbol characters (32 bytes, Code C and Code B around each of up to
// three stretches) of value at most 106, and Start at most 105.
inline constexpr std::uint32_t SHORT_CHECK_SUM_LIMIT = 1u << 17;
static_assert(105 + 106 * (38 * 39 / 2) < SHORT_CHECK_SUM_LIMIT);

// sum % CHECK_MODULUS for sum below SHORT_CHECK_SUM_LIMIT, by a multiply and
// a shift (exact there; a unit test checks every value): every record's
// check character waits for it.
constexpr int shortCheckValue(std::uint32_t sum) {
    const std::uint64_t quotient = (std::uint64_t{sum} * 162886u) >> 24;
    return static_cast<int>(sum - CHECK_MODULUS * quotient);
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
inline std::size_t usableDigitRun(std::string_view s, std::size_t position) {
    std::size_t run = digitRunLength(s, position);
    if (run > MIN_SET_C_RUN && run % 2 != 0) --run;
    return run;
}
// The same for a signed position; a negative one finds no run.
int ScanAhead_8orMore_Numbers(std::string_view s, int position);

// Visits the set C stretch of count digits at position: Code C, the pairs,
// Code B. emit(value, codePoint) for each symbol character.
template <class Emit>
void forEachStretchCharacter(std::string_view s, std::size_t position, std::size_t count, Emit emit) {
    emit(CODE_C, static_cast<unsigned>(character(CODE_C)));
    std::size_t j = position;
    // Four pairs at a step: with "0" taken off every byte, each 16-bit lane
    // of tens * 10 + units is a pair's value, and none carries into the next.
    constexpr std::uint64_t LOW_BYTES = 0x00FF00FF00FF00FFu;
    for (; j + 8 <= position + count; j += 8) {
        const std::uint64_t word = loadLittle(s.data() + j) - 0x3030303030303030u;
        const std::uint64_t pairs = (word & LOW_BYTES) * 10 + ((word >> 8) & LOW_BYTES);
        for (int lane = 0; lane < 4; ++lane) {
            const int pair = static_cast<int>((pairs >> (16 * lane)) & 0xFFFF);
            emit(pair, static_cast<unsigned>(character(pair)));
        }
    }
    for (; j + 1 < position + count; j += 2) {
        const int pair = pairValue(s[j], s[j + 1]);
        emit(pair, static_cast<unsigned>(character(pair)));
    }
    emit(CODE_B, static_cast<unsigned>(character(CODE_B)));
}

// How the set B walk treats each byte: printable ASCII other than digits is
// its own glyph and needs no decision, a digit may open a set C stretch, and
// the rest (control characters, DEL, the marker) each take their own path.
inline constexpr unsigned char BYTE_PLAIN = 0;
inline constexpr unsigned char BYTE_DIGIT = 1;
inline constexpr unsigned char BYTE_OTHER = 2;

constexpr std::array<unsigned char, 256> byteClassTable() {
    std::array<unsigned char, 256> table{};
    for (std::size_t c = 0; c < table.size(); ++c)
        table[c] = isDigit(static_cast<unsigned char>(c)) ? BYTE_DIGIT
                   : (c >= 32 && c < 127)                 ? BYTE_PLAIN
                                                          : BYTE_OTHER;
    return table;
}
inline constexpr std::array<unsigned char, 256> BYTE_CLASS = byteClassTable();

// Bit j of digits: byte j of an eight-byte word is a digit; of other: it is
// neither a digit nor printable ASCII (BYTE_CLASS, for eight bytes at once).
struct ByteClasses {
    std::uint64_t digits;
    std::uint64_t other;
};

// Byte tests on eight bytes at once: the high bit of byte j of the result is
// set where byte j passes. No sum below carries into the next byte: each adds
// to 7 bits at most 0x7F.

inline std::uint64_t digitBytes(std::uint64_t word) {
    // Without the high bit, "0" taken off by xor leaves a digit 0..9 and every
    // other byte 10 or more, which the add lifts to the high bit.
    const std::uint64_t low7 = word & ~HIGH_BITS;
    return ~((low7 ^ ('0' * EACH_BYTE)) + (0x80 - 10) * EACH_BYTE) & ~word & HIGH_BITS;
}

inline std::uint64_t printableBytes(std::uint64_t word) {
    // Printable ASCII is a byte below 128, at least 32 and not 127.
    const std::uint64_t low7 = word & ~HIGH_BITS;
    const std::uint64_t atLeast32 = low7 + (0x80 - 32) * EACH_BYTE;
    const std::uint64_t is127 = low7 + EACH_BYTE;
    return atLeast32 & ~is127 & ~word & HIGH_BITS;
}

// Gathers the high bit of byte j into bit j (high has no other bits set): the
// product adds bit 8j + 7 times bit 49 - 7j into bit 56 + j, and no other
// pair of bits lands in the top byte or carries into it.
inline std::uint64_t gatherHighBits(std::uint64_t high) {
    constexpr std::uint64_t GATHER = 0x0002040810204081u;
    return (high * GATHER) >> 56;
}

inline ByteClasses classifyEight(std::uint64_t word) {
    return {gatherHighBits(digitBytes(word)), gatherHighBits(~printableBytes(word) & HIGH_BITS)};
}

// The bytes k..k+7 of data[0..n) as a little-endian word, zero past n. Reads
// stay inside the data: a last short word is the data's last eight bytes
// shifted down, and only data shorter than a word is gathered byte by byte.
inline std::uint64_t loadUpToEight(const char* data, std::size_t k, std::size_t n) {
    std::uint64_t word = 0;
    if (k + 8 <= n) {
        word = loadLittle(data + k);
    } else if (n >= 8) {
        word = loadLittle(data + n - 8) >> (8 * (k + 8 - n));
    } else {
        for (std::size_t j = 0; j < n; ++j) word |= std::uint64_t{static_cast<unsigned char>(data[j])} << (8 * j);
    }
    return word;
}

// The symbol characters of a byte that is neither printable ASCII nor a digit.
template <class Emit>
void emitOtherB(unsigned char c, Emit& emit) {
    if (c < 32) {
        emit(SHIFT, static_cast<unsigned>(character(SHIFT)));
        emit(valueAuto(c), static_cast<unsigned>(character(valueAuto(c))));
    } else if (c == FNC1_MARKER) {
        emit(FNC1, FNC1_MARKER);
    } else if (c == 127) {
        emit(VALUE_US_OR_DEL, static_cast<unsigned>(character(VALUE_US_OR_DEL)));
    } else {
        emit(valueAuto(c), c);
    }
}

// Visits the symbol characters between Start B and the check character. Runs
// of 8 or more digits go to set C and back, DEL is drawn as 227, the marker is
// FNC1. The data may be raw or already passed through addShift: a raw control
// character yields the same Shift and set A character that addShift would have
// written, so encode() needs no copy.
//
// Most data is letters and short digit runs, each byte its own glyph and its
// value the byte minus 32: such bytes come in stretches, plain(bytes, count),
// so that a writer copies them whole and the check sum runs without a branch
// per byte. Every other symbol character is emit(value, codePoint).
template <class Plain, class Emit>
void forEachStretchB(std::string_view s, Plain plain, Emit emit) {
    const char* const data = s.data();
    const std::size_t n = s.size();
    // Data of a word's bits or fewer (nearly all of it) is classified once
    // into bit masks, without a branch per byte; where each plain stretch ends
    // and how long a digit run is are then a bit count each. Longer data is
    // scanned byte by byte.
    const bool masked = n <= 64;
    std::uint64_t digits = 0;
    std::uint64_t stops = 0;
    if (masked) {
        std::uint64_t other = 0;
        for (std::size_t k = 0; k < n; k += 8) {
            const ByteClasses classes = classifyEight(loadUpToEight(data, k, n));
            digits |= classes.digits << k;
            other |= classes.other << k;
        }
        // The padding past the data is no byte of it.
        if (n < 64) other &= (std::uint64_t{1} << n) - 1;
        // Bit k of eight: bytes k..k+7 are digits. Its lowest bit in a digit
        // run is where the run starts.
        std::uint64_t eight = digits & (digits >> 1);
        eight &= eight >> 2;
        eight &= eight >> 4;
        stops = eight | other;
    }
    std::size_t i = 0;
    while (i < n) {
        // Where the plain stretch from i ends, and the length of the set C
        // run there (0 if another byte ends it). Each digit run is measured
        // once: a short one joins the stretch, a long one ends it.
        std::size_t end = i;
        std::size_t run = 0;
        if (masked) {
            const std::uint64_t ahead = stops >> i;
            end = ahead != 0 ? i + static_cast<std::size_t>(__builtin_ctzll(ahead)) : n;
            if (end < n && isDigit(static_cast<unsigned char>(data[end]))) {
                const std::uint64_t rest = ~(digits >> end);
                run = rest != 0 ? static_cast<std::size_t>(__builtin_ctzll(rest)) : 64;
                if (run % 2 != 0) --run;  // at least 8, so a set C stretch never holds half a pair
            }
        } else {
            for (;;) {
                while (end < n && BYTE_CLASS[static_cast<unsigned char>(data[end])] == BYTE_PLAIN) ++end;
                if (end == n || BYTE_CLASS[static_cast<unsigned char>(data[end])] != BYTE_DIGIT) break;
                run = usableDigitRun(s, end);
                if (run >= MIN_SET_C_RUN) break;
                end += run;
                run = 0;
            }
        }
        if (end > i) plain(data + i, end - i);
        if (end == n) break;
        if (run != 0) {
            forEachStretchCharacter(s, end, run, emit);
            i = end + run;
            continue;
        }
        emitOtherB(static_cast<unsigned char>(data[end]), emit);
        i = end + 1;
    }
}

// The same walk with every symbol character visited one at a time:
// emit(value, codePoint).
template <class Emit>
void forEachCharacterB(std::string_view s, Emit emit) {
    forEachStretchB(
        s,
        [&emit](const char* bytes, std::size_t count) {
            for (std::size_t k = 0; k < count; ++k) {
                const unsigned char c = static_cast<unsigned char>(bytes[k]);
                emit(c - 32, c);
            }
        },
        emit);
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

// Code128Auto's append(): the filtered data, cut to MAX_DATA_AB, to text and
// its symbol to font. Nearly all data is a few letters and digits (an item,
// batch or lot number, a name): up to SHORT_MAX bytes of printable ASCII take
// the short walk (Code128Short.h), which classifies and sums the data a
// vector at a time; anything else takes the general walk above.
void appendAuto(std::string_view data, AppendBuffer& font, AppendBuffer& text);

// appendAuto() through the general walk: the data cut and filtered into text,
// then its symbol.
void appendAutoFiltered(std::string_view data, AppendBuffer& font, AppendBuffer& text);

// appendAuto() for data followed by readable bytes up to at least SHORT_READ
// from its start (batch mode's input buffer), so that short data is read
// where it lies. Unless withText, the text may be left out.
void appendAutoPadded(std::string_view data, AppendBuffer& font, AppendBuffer& text, bool withText);

// The whole symbol, appended to out: Start C and the set C walk when setC, else
// Start B and the set B walk; then the check character and Stop.
void appendAutoSymbol(AppendBuffer& out, std::string_view data, bool setC);

}  // namespace stavewise::code128
