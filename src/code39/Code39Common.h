// Code39Common.h: what Code 39, Code 39 Full ASCII and Code 93 share: the 43
// character Code 39 set and its modulo-43 check character, the full ASCII
// table, and Code 93's values, shift characters and modulo-47 check pair.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/AppendBuffer.h"
#include "common/Filter.h"
#include "common/UnicodeToUTF8.h"

namespace stavewise::code39 {

// ---------------------------------------------------------------- Code 39

// The Code 39 character set in value order (ISO/IEC 16388, table 1). The font
// draws each character with the glyph of the same ASCII byte.
using CharacterTable = std::array<char, 43>;
inline constexpr CharacterTable CHARACTERS = {
    '0', '1', '2', '3', '4', '5', '6', '7', '8', '9',  //  0..9
    'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J',  // 10..19
    'K', 'L', 'M', 'N', 'O', 'P', 'Q', 'R', 'S', 'T',  // 20..29
    'U', 'V', 'W', 'X', 'Y', 'Z',                      // 30..35
    '-', '.', ' ', '$', '/', '+', '%',                 // 36..42
};

// "*" frames every symbol; it is not in the set, so it is never data.
inline constexpr char START_STOP = '*';
inline constexpr int CHECK_MODULUS = 43;
// Longest data either Code 39 encoder takes, counted in accepted data bytes.
inline constexpr std::size_t MAX_DATA = 255;

// Byte to Code 39 value, -1 for every byte outside the set (lower case, "*",
// controls and 128..255 included), so a lookup needs no search.
inline constexpr std::array<signed char, 256> VALUES = positionTable({CHARACTERS.data(), CHARACTERS.size()});

// Distinct entries make a byte's value simply its position in the set.
constexpr bool valuesMatchPositions() {
    for (std::size_t i = 0; i < CHARACTERS.size(); ++i)
        if (VALUES[static_cast<unsigned char>(CHARACTERS[i])] != static_cast<signed char>(i)) return false;
    return true;
}
static_assert(valuesMatchPositions(), "the Code 39 set must not repeat a character");

constexpr int value(unsigned char c) { return VALUES[c]; }

// A function object, so that the filters taking it inline the test.
inline constexpr auto isSetByte = [](unsigned char c) { return value(c) >= 0; };

// The first MAX_DATA bytes of s that are in the set; nothing is upper-cased.
std::string filter(std::string_view s);
// The same bytes written to out, which has room for MAX_DATA; returns how many.
std::size_t filterTo(std::string_view s, char* out);

// Sum of the values modulo 43, as its Code 39 character. Every byte of
// setCharacters must be in the set (filtered or full-ASCII-mapped data).
char checkCharacter(std::string_view setCharacters);

// "*" + body + the check character when there is one + "*", appended to out.
void appendFramed(AppendBuffer& out, std::string_view body, std::optional<char> check);

// ---------------------------------------------------------------- full ASCII

// The bytes 0..127 of s, at most limit of them; 128..255 (and so every byte of
// a multi-byte UTF-8 character) are dropped without counting.
std::string filterAscii(std::string_view s, std::size_t limit);
// The same bytes written to out (room for min(s.size(), limit)); returns how many.
std::size_t filterAsciiTo(std::string_view s, std::size_t limit, char* out);

// Code 39 Full ASCII (ISO/IEC 16388, annex on full ASCII): each ASCII code as one
// or two characters of the Code 39 set, "$", "%", "/" and "+" acting as shifts.
// The four shift symbols therefore never stand for themselves.
using FullAsciiTable = std::array<std::string_view, 128>;
inline constexpr FullAsciiTable FULL_ASCII = {
    "%U",   //   0 NUL
    "$A",   //   1 SOH
    "$B",   //   2 STX
    "$C",   //   3 ETX
    "$D",   //   4 EOT
    "$E",   //   5 ENQ
    "$F",   //   6 ACK
    "$G",   //   7 BEL
    "$H",   //   8 BS
    "$I",   //   9 HT
    "$J",   //  10 LF
    "$K",   //  11 VT
    "$L",   //  12 FF
    "$M",   //  13 CR
    "$N",   //  14 SO
    "$O",   //  15 SI
    "$P",   //  16 DLE
    "$Q",   //  17 DC1
    "$R",   //  18 DC2
    "$S",   //  19 DC3
    "$T",   //  20 DC4
    "$U",   //  21 NAK
    "$V",   //  22 SYN
    "$W",   //  23 ETB
    "$X",   //  24 CAN
    "$Y",   //  25 EM
    "$Z",   //  26 SUB
    "%A",   //  27 ESC
    "%B",   //  28 FS
    "%C",   //  29 GS
    "%D",   //  30 RS
    "%E",   //  31 US
    " ",    //  32 space
    "/A",   //  33 !
    "/B",   //  34 "
    "/C",   //  35 #
    "/D",   //  36 $
    "/E",   //  37 %
    "/F",   //  38 &
    "/G",   //  39 '
    "/H",   //  40 (
    "/I",   //  41 )
    "/J",   //  42 *
    "/K",   //  43 +
    "/L",   //  44 ,
    "-",    //  45 -
    ".",    //  46 .
    "/O",   //  47 /
    "0",    //  48 0
    "1",    //  49 1
    "2",    //  50 2
    "3",    //  51 3
    "4",    //  52 4
    "5",    //  53 5
    "6",    //  54 6
    "7",    //  55 7
    "8",    //  56 8
    "9",    //  57 9
    "/Z",   //  58 :
    "%F",   //  59 ;
    "%G",   //  60 <
    "%H",   //  61 =
    "%I",   //  62 >
    "%J",   //  63 ?
    "%V",   //  64 @
    "A",    //  65 A
    "B",    //  66 B
    "C",    //  67 C
    "D",    //  68 D
    "E",    //  69 E
    "F",    //  70 F
    "G",    //  71 G
    "H",    //  72 H
    "I",    //  73 I
    "J",    //  74 J
    "K",    //  75 K
    "L",    //  76 L
    "M",    //  77 M
    "N",    //  78 N
    "O",    //  79 O
    "P",    //  80 P
    "Q",    //  81 Q
    "R",    //  82 R
    "S",    //  83 S
    "T",    //  84 T
    "U",    //  85 U
    "V",    //  86 V
    "W",    //  87 W
    "X",    //  88 X
    "Y",    //  89 Y
    "Z",    //  90 Z
    "%K",   //  91 [
    "%L",   //  92 backslash
    "%M",   //  93 ]
    "%N",   //  94 ^
    "%O",   //  95 _
    "%W",   //  96 `
    "+A",   //  97 a
    "+B",   //  98 b
    "+C",   //  99 c
    "+D",   // 100 d
    "+E",   // 101 e
    "+F",   // 102 f
    "+G",   // 103 g
    "+H",   // 104 h
    "+I",   // 105 i
    "+J",   // 106 j
    "+K",   // 107 k
    "+L",   // 108 l
    "+M",   // 109 m
    "+N",   // 110 n
    "+O",   // 111 o
    "+P",   // 112 p
    "+Q",   // 113 q
    "+R",   // 114 r
    "+S",   // 115 s
    "+T",   // 116 t
    "+U",   // 117 u
    "+V",   // 118 v
    "+W",   // 119 w
    "+X",   // 120 x
    "+Y",   // 121 y
    "+Z",   // 122 z
    "%P",   // 123 {
    "%Q",   // 124 |
    "%R",   // 125 }
    "%S",   // 126 ~
    "%T",   // 127 DEL
};

constexpr bool inSet(std::string_view s) {
    for (char c : s)
        if (value(static_cast<unsigned char>(c)) < 0) return false;
    return true;
}

constexpr bool fullAsciiUsesOnlySetCharacters() {
    for (std::string_view entry : FULL_ASCII)
        if (entry.empty() || entry.size() > 2 || !inSet(entry)) return false;
    return true;
}
static_assert(fullAsciiUsesOnlySetCharacters(), "every full ASCII entry must be valued by the Code 39 set");

// FULL_ASCII as two bytes and a length per entry, so that mapping a byte is a
// copy: a branch on the entry's length would go wrong half the time on mixed
// text.
struct MappedBytes {
    char bytes[2];
    unsigned char length;
};

constexpr std::array<MappedBytes, 128> fullAsciiBytes() {
    std::array<MappedBytes, 128> table{};
    for (std::size_t c = 0; c < table.size(); ++c) {
        const std::string_view entry = FULL_ASCII[c];
        table[c] = {{entry[0], entry.size() == 2 ? entry[1] : '\0'}, static_cast<unsigned char>(entry.size())};
    }
    return table;
}
inline constexpr std::array<MappedBytes, 128> FULL_ASCII_BYTES = fullAsciiBytes();

// The full ASCII forms of the bytes, in order; the bytes must be 0..127.
std::string mapFullAscii(std::string_view ascii);

// appendFramed(out, mapFullAscii(ascii), check) in one step, the check
// character (over the mapped characters, which is what a scanner sees)
// computed when withCheck and handed back for the text.
void appendFramedFullAscii(AppendBuffer& out, std::string_view ascii, bool withCheck, std::optional<char>& check);

// ---------------------------------------------------------------- Code 93

// Code 93 (ANSI/AIM BC5, USS Code 93) has the 43 Code 39 characters as values 0..42 and four
// shift characters ($) (%) (/) (+) as values 43..46, drawn at 193..196. Start
// and stop have no value.
inline constexpr unsigned char SHIFT_DOLLAR = 193;
inline constexpr unsigned char SHIFT_PERCENT = 194;
inline constexpr unsigned char SHIFT_SLASH = 195;
inline constexpr unsigned char SHIFT_PLUS = 196;
inline constexpr unsigned int CODE93_START = 197;
inline constexpr unsigned int CODE93_STOP = 198;
inline constexpr int CODE93_FIRST_SHIFT_VALUE = 43;
inline constexpr int CODE93_VALUE_COUNT = 47;
inline constexpr int CODE93_MODULUS = 47;
// The two check characters weight from the right with cycles of 20 and 15.
inline constexpr int CODE93_WEIGHT_CYCLE_C = 20;
inline constexpr int CODE93_WEIGHT_CYCLE_K = 15;
// With check characters on, one data character fewer is kept, so that data and
// check characters together stay within 256.
inline constexpr std::size_t CODE93_MAX_DATA_CHECKED = 254;
inline constexpr std::size_t CODE93_MAX_DATA = 255;
constexpr std::size_t code93MaxData(bool withCheck) { return withCheck ? CODE93_MAX_DATA_CHECKED : CODE93_MAX_DATA; }

// Font code point (one byte of the translated data) to Code 93 value, -1 where
// there is none; a lookup, because the check sums value every character.
constexpr std::array<signed char, 256> code93ValueTable() {
    std::array<signed char, 256> values = VALUES;
    for (int shift = SHIFT_DOLLAR; shift <= SHIFT_PLUS; ++shift)
        values[static_cast<std::size_t>(shift)] = static_cast<signed char>(shift - SHIFT_DOLLAR + CODE93_FIRST_SHIFT_VALUE);
    return values;
}
inline constexpr std::array<signed char, 256> CODE93_VALUES = code93ValueTable();

// Font code point to value; anything that is not a Code 93 character comes back
// unchanged.
constexpr int code93Value(int codePoint) {
    if (codePoint < 0 || codePoint >= 256) return codePoint;
    const int v = CODE93_VALUES[static_cast<std::size_t>(codePoint)];
    return v < 0 ? codePoint : v;
}

// Value to font code point; anything outside 0..46 comes back unchanged.
constexpr int code93Character(int v) {
    if (v >= 0 && v < CODE93_FIRST_SHIFT_VALUE) return static_cast<unsigned char>(CHARACTERS[static_cast<std::size_t>(v)]);
    if (v >= CODE93_FIRST_SHIFT_VALUE && v < CODE93_VALUE_COUNT) return SHIFT_DOLLAR + (v - CODE93_FIRST_SHIFT_VALUE);
    return v;
}

// One or two font code points; second is 0 when there is only one.
struct Code93Pair {
    unsigned char first;
    unsigned char second;
};

constexpr unsigned char code93Shift(char code39Shift) {
    switch (code39Shift) {
        case '$': return SHIFT_DOLLAR;
        case '%': return SHIFT_PERCENT;
        case '/': return SHIFT_SLASH;
        default: return SHIFT_PLUS;
    }
}

// Code 93 full ASCII is the Code 39 table with the shift symbols replaced by
// Code 93's own shift characters, so "$", "%", "+" and "/" can now stand for
// themselves. Derived here rather than written out a second time.
constexpr std::array<Code93Pair, 128> code93Translation() {
    std::array<Code93Pair, 128> table{};
    for (std::size_t c = 0; c < table.size(); ++c) {
        const std::string_view entry = FULL_ASCII[c];
        if (c == '$' || c == '%' || c == '+' || c == '/')
            table[c] = {static_cast<unsigned char>(c), 0};
        else if (entry.size() == 2)
            table[c] = {code93Shift(entry[0]), static_cast<unsigned char>(entry[1])};
        else
            table[c] = {static_cast<unsigned char>(entry[0]), 0};
    }
    return table;
}
inline constexpr std::array<Code93Pair, 128> CODE93_TRANSLATION = code93Translation();

// Each translation ready for the symbol and the check sums, for the same
// reason as FULL_ASCII_BYTES: its UTF-8 bytes (a two-byte shift character and
// a letter at most), and its values in the order the sums weight them, from
// the right: the letter, then its shift character.
struct Code93Bytes {
    char utf8[4];  // one spare byte, so the symbol copies a whole word
    unsigned char length;
    unsigned char count;     // 1 or 2
    int valuesFromRight[2];  // the second is 0 for a lone character
};
static_assert(sizeof(Code93Bytes) == 16, "a power of two, so that a lookup is a shift");

constexpr std::array<Code93Bytes, 128> code93BytesTable() {
    std::array<Code93Bytes, 128> table{};
    for (std::size_t c = 0; c < table.size(); ++c) {
        const Code93Pair pair = CODE93_TRANSLATION[c];
        Code93Bytes& t = table[c];
        char* end = writeUTF8(t.utf8, pair.first);
        if (pair.second != 0) end = writeUTF8(end, pair.second);
        t.length = static_cast<unsigned char>(end - t.utf8);
        t.count = static_cast<unsigned char>(pair.second != 0 ? 2 : 1);
        t.valuesFromRight[0] = CODE93_VALUES[pair.second != 0 ? pair.second : pair.first];
        t.valuesFromRight[1] = pair.second != 0 ? CODE93_VALUES[pair.first] : 0;
    }
    return table;
}
inline constexpr std::array<Code93Bytes, 128> CODE93_BYTES = code93BytesTable();

// One or two code points as a byte string, one byte per code point.
std::string code93CodePoints(Code93Pair pair);

// The check characters C and K as font code points, or nothing when a byte of s
// has no translation (128..255).
std::optional<Code93Pair> code93CheckCharacters(std::string_view ascii);

// Start, the translation of each byte (0..127), the check characters when there
// are any, stop; as UTF-8, appended to out.
void appendCode93Symbol(AppendBuffer& out, std::string_view ascii, std::optional<Code93Pair> check);

// "*", the data as given, the check characters spelled out ("($)" for 193 and
// so on), "*". The symbol's own start and stop are not "*", but readers expect
// the asterisks of Code 39 text. Appended to out.
void appendCode93Text(AppendBuffer& out, std::string_view ascii, std::optional<Code93Pair> check);

}  // namespace stavewise::code39
