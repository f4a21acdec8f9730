// GS1128Common.h: the bracketed application-identifier notation of GS1-128
// data, read into the Code 128 data (with FNC1 markers) and into the text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "common/AppendBuffer.h"
#include "common/Words.h"

namespace stavewise::gs1 {

// AIs whose element strings have a predefined length, by their first two digits
// (GS1 General Specifications, the table of predefined-length AI prefixes). Any
// other element string is of variable length and needs FNC1 as a separator when
// another element string follows it.
inline constexpr std::array<std::string_view, 22> PREDEFINED_LENGTH_PREFIXES = {
    "00", "01", "02", "03", "04",  // 0
    "11", "12", "13", "14", "15",  // 5
    "16", "17", "18", "19", "20",  // 10
    "31", "32", "33", "34", "35",  // 15
    "36", "41",                    // 20
};

// Whether FNC1 must follow the element string of this AI text (letters and
// digits only) when strict GS1 separation is asked for. Text that is not an AI
// of two or more digits gets the separator too: it cannot be proven fixed.
bool needsSeparator(std::string_view aiText);

// What the bracketed notation reads into.
struct ElementStrings {
    // The Code 128 data: marker, then each AI and its data (letters and digits
    // only), with a marker after every element string but the last (strict
    // off) or after those that need a separator (strict on). Data without a
    // bracket pair is kept whole after the marker.
    std::string normalised;
    // "(" AI ")" data for each pair, or the data itself without a pair.
    std::string text;
};

// One scan gives both. Empty brackets "()" anywhere void the data: both empty.
ElementStrings readElementStrings(std::string_view data, char marker, bool strict);

// Room the normalised data needs beyond data.size(): the marker in front
// (brackets dropped make room for the markers between), and the rest of a
// word written whole at its end.
inline constexpr std::size_t NORMALISED_ROOM = 8;

// The same, writing the normalised data to a buffer of data.size() +
// NORMALISED_ROOM bytes and returning its length, so the encoder can keep it
// on the stack; the text is appended to text, which takes it without growing
// when data.size() + TEXT_ROOM bytes are free.
std::size_t readElementStrings(std::string_view data, char marker, bool strict, char* normalised, AppendBuffer& text);

inline constexpr std::size_t NOT_USUAL = std::string_view::npos;

// The length of the normalised data, or NOT_USUAL, and whether a letter was
// seen on the way, which rules out Code 128 set C without a second look.
struct UsualReading {
    std::size_t size;
    bool letters;
};

// PREDEFINED_LENGTH_PREFIXES by the prefix's value 0..99, for a lookup per
// element string.
constexpr std::array<bool, 100> predefinedLengthTable() {
    std::array<bool, 100> table{};
    for (std::string_view prefix : PREDEFINED_LENGTH_PREFIXES)
        table[static_cast<std::size_t>(10 * (prefix[0] - '0') + (prefix[1] - '0'))] = true;
    return table;
}
inline constexpr std::array<bool, 100> PREDEFINED_LENGTH = predefinedLengthTable();

// Whether an AI of two or more digits starting with these two has a
// predefined length.
inline bool predefinedLength(char first, char second) {
    return PREDEFINED_LENGTH[static_cast<std::size_t>(10 * (first - '0') + (second - '0'))];
}

// Eight bytes at a time, for the reading of the usual data below.
namespace word {

// The high bit of each byte of w that lies in lo..hi, for bytes below 128:
// adding 128 - lo reaches the high bit from lo on, adding 127 - hi from hi + 1
// on, so the two sums differ in it just in between, and no byte's sum carries
// into the next. Other bits are left over from the sums.
constexpr std::uint64_t bytesIn(std::uint64_t w, unsigned lo, unsigned hi) {
    return (w + EACH_BYTE * (0x80 - lo)) ^ (w + EACH_BYTE * (0x7F - hi));
}

// The high bit of each byte of w that bytesIn's result `kind` leaves out, and
// of each byte above 127. The sums over a byte above 127 carry into the bytes
// after it, never into those before, so the first byte marked is still one
// that fails the test or that byte itself: a reading stops there in time.
constexpr std::uint64_t others(std::uint64_t w, std::uint64_t kind) { return (~kind | w) & HIGH_BITS; }

// The position in the word of the first byte whose high bit is set in mask.
inline std::size_t firstByte(std::uint64_t mask) { return static_cast<unsigned>(__builtin_ctzll(mask)) / 8; }

// A memcpy in steps of 16 bytes, the last one ending at the end (overlapping
// the one before), so that the usual lengths need no call.
inline void copy(char* to, std::string_view s) {
    if (s.size() < 16) {
        std::memcpy(to, s.data(), s.size());
        return;
    }
    for (std::size_t i = 0; i + 16 < s.size(); i += 16) std::memcpy(to + i, s.data() + i, 16);
    std::memcpy(to + s.size() - 16, s.data() + s.size() - 16, 16);
}

}  // namespace word

// The copy of the data that the usual reading works on is followed by a word
// of "(": a byte that ends any element data and no AI, so the reading stops at
// the end of the data without a test of its own.
inline constexpr std::size_t USUAL_PADDING = 8;
static_assert(NORMALISED_ROOM >= USUAL_PADDING, "normalised data is written a word at a time");
// Room the text needs beyond data.size() in its buffer, so as not to grow it:
// the padding the usual reading writes after its copy of the data.
inline constexpr std::size_t TEXT_ROOM = USUAL_PADDING;

// The same for the usual data alone: from its first byte to its last, "(", an
// AI of one to seven digits, ")" and letters and digits, once or more. Other
// data gives NOT_USUAL and leaves text as it was; as that takes in every byte
// above 127, the data may be given before it is filtered.
//
// Nearly all data is of this kind. Its text is the data itself, and its
// normalised data the data without its brackets, with markers between: it is
// read eight bytes at a step, each word tested at once and stored whole, and
// the byte that ends an AI or its data is found from the word's test. Inline,
// as it is most of an encoder's work on such data, without a call's cost.
inline UsualReading readUsualElementStrings(std::string_view data, char marker, bool strict, char* normalised,
                                            AppendBuffer& text) {
    constexpr UsualReading NOT_READ{NOT_USUAL, false};
    if (data.empty() || data[0] != '(') return NOT_READ;
    const std::size_t size = data.size();
    // The text is the data, and its copy in the text buffer is the padded
    // source that the words are read from.
    char* const t = text.extend(size + USUAL_PADDING);
    word::copy(t, data);
    std::memset(t + size, '(', USUAL_PADDING);
    char* n = normalised;
    *n++ = marker;
    const char* const last = t + size;
    const char* p = t;  // the "(" of an element string
    // The bytes after the last one read of a word are the data's own or the
    // padding, so a letter among them is one of the data's.
    std::uint64_t letters = 0;
    for (;;) {
        // The AI: digits up to the ")". Seven at most, so one word holds it
        // and its ")"; longer ones and those with letters are left to the
        // byte-by-byte reading.
        const std::uint64_t ai = loadLittle(p + 1);
        const std::uint64_t aiEnd = word::others(ai, word::bytesIn(ai, '0', '9'));
        if (aiEnd == 0) return NOT_READ;
        const std::size_t aiSize = word::firstByte(aiEnd);
        if (aiSize == 0 || p[1 + aiSize] != ')') return NOT_READ;
        const char* const aiText = p + 1;
        storeLittle(n, ai);
        n += aiSize;
        p += aiSize + 2;
        // The element data: letters and digits up to the next "(" or the end.
        // Setting bit 5 folds capitals onto small letters; the bytes it folds
        // onto the small letters from elsewhere ("@", "[" to "_") fall outside.
        std::uint64_t dataEnd;
        for (;; p += 8, n += 8) {
            const std::uint64_t w = loadLittle(p);
            storeLittle(n, w);
            const std::uint64_t letter = word::bytesIn(w | (EACH_BYTE * 0x20), 'a', 'z');
            letters |= letter;
            dataEnd = word::others(w, word::bytesIn(w, '0', '9') | letter);
            if (dataEnd != 0) break;
        }
        p += word::firstByte(dataEnd);
        n += word::firstByte(dataEnd);
        if (p == last) break;
        if (*p != '(') return NOT_READ;
        if (!strict || aiSize < 2 || !predefinedLength(aiText[0], aiText[1])) *n++ = marker;
    }
    text.commit(t + size);
    return {static_cast<std::size_t>(n - normalised), (letters & HIGH_BITS) != 0};
}

}  // namespace stavewise::gs1
