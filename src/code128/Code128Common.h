// Code128Common.h: what every Code 128 encoder shares (values, the value to
// font code point rule, set A/B/C values and the modulo-103 check character).
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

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

constexpr bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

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

// Keeps the bytes for which keep(byte) holds, in order.
template <class Keep>
std::string keepBytes(std::string_view s, Keep keep) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (keep(static_cast<unsigned char>(c))) out.push_back(c);
    return out;
}

// The same on a string the caller already owns (a filter's by-value argument):
// the bytes are dropped in place, so filtering costs no second buffer.
template <class Keep>
void keepBytesInPlace(std::string& s, Keep keep) {
    s.erase(std::remove_if(s.begin(), s.end(), [&keep](char c) { return !keep(static_cast<unsigned char>(c)); }),
            s.end());
}

// Appends the set C pairs of an even number of digits as font code points.
void appendPairs(std::string& out, std::string_view evenDigits);

// Longest data a fixed-set A or B symbol carries, and the digit count a set C
// symbol is cut to (253, so that the leading "0" of odd counts still fits in
// 127 pairs).
inline constexpr std::size_t MAX_DATA_AB = 254;
inline constexpr std::size_t MAX_DIGITS_C = 253;

// A symbol that stays in set A or B: start, one character per data byte, check,
// stop. The body (the data as drawn) is also the human-readable text, so it is
// handed back through hrt.
template <class ValueOf>
std::string fixedSetSymbol(int startValue, std::string_view data, ValueOf valueOf, std::string& hrt) {
    hrt.clear();
    hrt.reserve(data.size() * 2);  // value 95 is the one two-byte glyph
    for (char c : data) appendUTF8(hrt, static_cast<unsigned>(character(valueOf(static_cast<unsigned char>(c)))));
    std::string symbol;
    symbol.reserve(hrt.size() + 6);  // start, check and stop are two bytes at most each
    appendUTF8(symbol, static_cast<unsigned>(character(startValue)));
    symbol += hrt;
    appendUTF8(symbol, static_cast<unsigned>(checkCharacterAB(startValue, data, valueOf)));
    appendUTF8(symbol, static_cast<unsigned>(character(STOP)));
    return symbol;
}

}  // namespace stavewise::code128
