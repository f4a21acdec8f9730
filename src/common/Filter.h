// Filter.h: dropping what a symbology cannot encode and fitting digit strings,
// shared by every family's filterInput.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "common/Words.h"

namespace stavewise {

// Byte tests are function objects rather than functions, so that a filter
// taking one inlines it instead of calling through a pointer per byte.
inline constexpr auto isDigit = [](unsigned char c) { return c >= '0' && c <= '9'; };

// 7-bit ASCII: what the full ASCII symbologies (Code 128 Auto, GS1-128, Code 39
// Full ASCII, Code 93) can encode.
inline constexpr auto isAscii = [](unsigned char c) { return c <= 127; };
// Keywords that refuse data rather than fit it keep every byte.
inline constexpr auto isAnyByte = [](unsigned char) { return true; };

inline constexpr std::size_t NO_LIMIT = std::string_view::npos;

// Byte to its position in a symbology's character set, -1 for every byte
// outside it: the value table that filters and check sums look bytes up in,
// so that neither searches the set.
constexpr std::array<signed char, 256> positionTable(std::string_view characters) {
    std::array<signed char, 256> values{};
    for (signed char& v : values) v = -1;
    for (std::size_t i = 0; i < characters.size(); ++i)
        values[static_cast<unsigned char>(characters[i])] = static_cast<signed char>(i);
    return values;
}

// Whether the eight bytes at p are all digits, tested together: a digit's high
// nibble is 3, and its low nibble plus 6 stays below 16. Item numbers, GTINs
// and lot numbers are long digit runs, which the Code 128 and GS1 scans cross
// eight bytes at a step.
inline bool eightDigits(const char* p) {
    constexpr std::uint64_t HIGH = 0xF0F0F0F0F0F0F0F0u;
    constexpr std::uint64_t LOW = 0x0F0F0F0F0F0F0F0Fu;
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    return (word & HIGH) == 0x3030303030303030u && (((word & LOW) + 0x0606060606060606u) & HIGH) == 0;
}

// The number of digits from position `from` on, up to the first other byte.
inline std::size_t digitRunLength(std::string_view s, std::size_t from) {
    std::size_t end = from;
    while (end + 8 <= s.size() && eightDigits(s.data() + end)) end += 8;
    while (end < s.size() && isDigit(static_cast<unsigned char>(s[end]))) ++end;
    return end - from;
}

// Writes the first `limit` bytes of s for which keep(byte) holds, in order, to
// out, which has room for min(s.size(), limit) bytes, and returns how many it
// wrote. The symbologies' length limits are small, so callers keep out on the
// stack and filtering costs no allocation.
template <class Keep>
std::size_t keepBytesTo(std::string_view s, Keep keep, std::size_t limit, char* out) {
    // Most data has nothing to drop: the bytes up to the first dropped one are
    // copied whole, and only the rest goes byte by byte.
    const std::size_t room = std::min(s.size(), limit);
    std::size_t i = 0;
    while (i < room && keep(static_cast<unsigned char>(s[i]))) ++i;
    if (i > 0) std::memcpy(out, s.data(), i);
    char* p = out + i;
    char* const end = out + room;
    for (; i < s.size() && p != end; ++i)
        if (keep(static_cast<unsigned char>(s[i]))) *p++ = s[i];
    return static_cast<std::size_t>(p - out);
}

// keepBytesTo for the filters that keep ASCII (0..127): data is nearly always
// plain ASCII, so eight bytes at a time are checked for a high bit and copied
// whole, and the byte-by-byte filter starts only at a word that has one.
inline std::size_t keepAsciiTo(std::string_view s, std::size_t limit, char* out) {
    const std::size_t room = std::min(s.size(), limit);
    std::size_t i = 0;
    for (; i + 8 <= room; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, s.data() + i, 8);
        if ((word & HIGH_BITS) != 0) break;
        std::memcpy(out + i, &word, 8);
    }
    return i + keepBytesTo(s.substr(i), [](unsigned char c) { return c < 128; }, limit - i, out + i);
}

// Whether the first `limit` bytes of s (all of it, if shorter) are ASCII, so
// that an ASCII filter would keep them as they are and no copy is needed.
inline bool asciiUpTo(std::string_view s, std::size_t limit) {
    const std::size_t room = std::min(s.size(), limit);
    std::uint64_t any = 0;
    if (room >= 8) {
        // Whole words; the last one overlaps its predecessor instead of
        // leaving bytes to test one by one.
        std::uint64_t word;
        for (std::size_t i = 0; i + 8 < room; i += 8) {
            std::memcpy(&word, s.data() + i, 8);
            any |= word;
        }
        std::memcpy(&word, s.data() + room - 8, 8);
        any |= word;
    } else {
        for (std::size_t i = 0; i < room; ++i) any |= static_cast<unsigned char>(s[i]);
    }
    return (any & HIGH_BITS) == 0;
}

// What keepAsciiTo keeps of s, without a copy when s is plain ASCII up to the
// limit (nearly always): then it is s itself, cut to the limit; otherwise the
// kept bytes are written to out, which has room for min(s.size(), limit).
inline std::string_view keptAscii(std::string_view s, std::size_t limit, char* out) {
    if (asciiUpTo(s, limit)) return s.substr(0, limit);
    return {out, keepAsciiTo(s, limit, out)};
}

// The same bytes as a new string, sized once and trimmed.
template <class Keep>
std::string keepBytes(std::string_view s, Keep keep, std::size_t limit = NO_LIMIT) {
    std::string out(std::min(s.size(), limit), '\0');
    out.resize(keepBytesTo(s, keep, limit, out.data()));
    return out;
}

// The same on a string the caller already owns (a filter's by-value argument):
// the bytes are dropped in place, so filtering costs no second buffer.
template <class Keep>
void keepBytesInPlace(std::string& s, Keep keep) {
    s.erase(std::remove_if(s.begin(), s.end(), [&keep](char c) { return !keep(static_cast<unsigned char>(c)); }),
            s.end());
}

inline std::string keepDigits(std::string_view s, std::size_t limit = NO_LIMIT) {
    return keepBytes(s, isDigit, limit);
}

// Symbologies of a fixed digit count cut surplus digits (a supplied check digit
// among them) and give short data leading zeros.
inline void fitDigits(std::string& digits, std::size_t count) {
    if (digits.size() > count)
        digits.resize(count);
    else
        digits.insert(0, count - digits.size(), '0');
}

// The same fitting straight from the data: its first `count` digits, after
// leading zeros when it has fewer, written to the count bytes at out.
inline void fitDigitsTo(std::string_view s, std::size_t count, char* out) {
    // The data is mostly the digits alone: whole words of them go first.
    std::size_t i = 0;
    for (; i + 8 <= count && i + 8 <= s.size() && eightDigits(s.data() + i); i += 8) std::memcpy(out + i, s.data() + i, 8);
    const std::size_t found = i + keepBytesTo(s.substr(i), isDigit, count - i, out + i);
    if (found == count) return;
    std::memmove(out + (count - found), out, found);
    std::memset(out, '0', count - found);
}

}  // namespace stavewise
