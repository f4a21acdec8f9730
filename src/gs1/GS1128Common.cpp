#include "gs1/GS1128Common.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "common/AppendBuffer.h"
#include "common/Filter.h"

namespace stavewise::gs1 {

namespace {

constexpr std::size_t NONE = std::string_view::npos;

// A "(" and the first ")" after it; everything between, a further "(" too,
// belongs to the pair. open is NONE when no further pair exists: a "(" without
// a closing ")" ends the scan.
struct BracketPair {
    std::size_t open;
    std::size_t close;
    bool found() const { return open != NONE; }
    bool empty() const { return close == open + 1; }
};

// Element strings are a few bytes long, so plain loops find a bracket sooner
// than a library search gets going.
std::size_t closingBracket(std::string_view s, std::size_t open) {
    std::size_t close = open + 1;
    while (close < s.size() && s[close] != ')') ++close;
    return close < s.size() ? close : NONE;
}

BracketPair nextPair(std::string_view s, std::size_t from) {
    std::size_t open = from;
    while (open < s.size() && s[open] != '(') ++open;
    const std::size_t close = closingBracket(s, open);
    if (close == NONE) return {NONE, NONE};
    return {open, close};
}

constexpr bool isLetterOrDigit(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

constexpr std::array<bool, 256> letterOrDigitTable() {
    std::array<bool, 256> table{};
    for (std::size_t c = 0; c < table.size(); ++c) table[c] = isLetterOrDigit(static_cast<unsigned char>(c));
    return table;
}
constexpr std::array<bool, 256> LETTER_OR_DIGIT = letterOrDigitTable();

// Copies the letters and digits of s to both cursors, which it advances. The
// cursors are copied in and out: stores through the references would make
// every step reload them.
void copyLettersAndDigits(std::string_view s, char*& a, char*& b) {
    char* pa = a;
    char* pb = b;
    for (char c : s) {
        if (!LETTER_OR_DIGIT[static_cast<unsigned char>(c)]) continue;
        *pa++ = c;
        *pb++ = c;
    }
    a = pa;
    b = pb;
}

// The data of an element string: copies the letters and digits from `from` on
// to both cursors, which it advances, up to the next bracket pair, and returns
// that pair. Without one the data runs to the end: a "(" with no ")" after it
// means no later "(" has one either.
BracketPair copyElementData(std::string_view s, std::size_t from, char*& a, char*& b) {
    char* pa = a;
    char* pb = b;
    std::size_t i = from;
    // Element data mostly opens with its digits (a GTIN, a date, a count),
    // which are copied eight bytes at a step.
    for (; i + 8 <= s.size() && eightDigits(s.data() + i); i += 8, pa += 8, pb += 8) {
        std::memcpy(pa, s.data() + i, 8);
        std::memcpy(pb, s.data() + i, 8);
    }
    BracketPair next{NONE, NONE};
    bool pairsLeft = true;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (LETTER_OR_DIGIT[static_cast<unsigned char>(c)]) {
            *pa++ = c;
            *pb++ = c;
        } else if (c == '(' && pairsLeft) {
            const std::size_t close = closingBracket(s, i);
            if (close != NONE) {
                next = {i, close};
                break;
            }
            pairsLeft = false;
        }
    }
    a = pa;
    b = pb;
    return next;
}

// PREDEFINED_LENGTH_PREFIXES by the prefix's value 0..99, for a lookup per
// element string.
constexpr std::array<bool, 100> predefinedLengthTable() {
    std::array<bool, 100> table{};
    for (std::string_view prefix : PREDEFINED_LENGTH_PREFIXES)
        table[static_cast<std::size_t>(10 * (prefix[0] - '0') + (prefix[1] - '0'))] = true;
    return table;
}
constexpr std::array<bool, 100> PREDEFINED_LENGTH = predefinedLengthTable();

// Whether an AI of two or more digits starting with these two has a
// predefined length.
bool predefinedLength(char first, char second) {
    return PREDEFINED_LENGTH[static_cast<std::size_t>(10 * (first - '0') + (second - '0'))];
}

// ---- The usual data, a word at a time ----
//
// Nearly all data is "(" digits ")" letters and digits, repeated, from the
// first byte to the last. Its text is the data itself, and its normalised data
// the data without its brackets, with markers between; it is read eight bytes
// at a step, each word tested at once and stored whole, and the byte that ends
// an AI or its data is found from the word's test. Anything else is left to
// the byte-by-byte reading, whose result for the usual data is the same.

constexpr std::uint64_t ONES = 0x0101010101010101u;
constexpr std::uint64_t HIGH_BITS = 0x8080808080808080u;

// The copy of the data is followed by a word of "(": a byte that ends any
// element data and no AI, so the reading stops at the end of the data without
// a test of its own.
constexpr std::size_t PADDING = 8;
static_assert(NORMALISED_ROOM >= PADDING, "normalised data is written a word at a time");

// Eight bytes with p[0] lowest whatever the byte order, so that byte j of the
// word stands for p[j].
std::uint64_t loadWord(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    word = __builtin_bswap64(word);
#endif
    return word;
}

void storeWord(char* p, std::uint64_t word) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    word = __builtin_bswap64(word);
#endif
    std::memcpy(p, &word, 8);
}

// The high bit of each byte of w that lies in lo..hi, for bytes below 128:
// adding 128 - lo reaches the high bit from lo on, adding 127 - hi from hi + 1
// on, so the two sums differ in it just in between, and no byte's sum carries
// into the next. Other bits are left over from the sums.
constexpr std::uint64_t bytesIn(std::uint64_t w, unsigned lo, unsigned hi) {
    return (w + ONES * (0x80 - lo)) ^ (w + ONES * (0x7F - hi));
}

// The position in the word of the first byte whose high bit is set in mask.
std::size_t firstByte(std::uint64_t mask) { return static_cast<unsigned>(__builtin_ctzll(mask)) / 8; }

// A memcpy of 16 or more bytes in steps of 16, the last step ending at the end
// (overlapping the one before): no call for the usual lengths.
void copyData(char* to, std::string_view s) {
    if (s.size() < 16) {
        std::memcpy(to, s.data(), s.size());
        return;
    }
    for (std::size_t i = 0; i + 16 < s.size(); i += 16) std::memcpy(to + i, s.data() + i, 16);
    std::memcpy(to + s.size() - 16, s.data() + s.size() - 16, 16);
}

// The high bit of each byte of w that bytesIn's result `kind` leaves out, and
// of each byte above 127. The sums over a byte above 127 carry into the bytes
// after it, never into those before, so the first byte marked is still one
// that fails the test or that byte itself: the reading stops there in time.
constexpr std::uint64_t others(std::uint64_t w, std::uint64_t kind) { return (~kind | w) & HIGH_BITS; }

// Kept out of line, so that the usual data's reading does not pay for the
// registers this one saves.
[[gnu::noinline]] std::size_t readAnyElementStrings(std::string_view data, char marker, bool strict, char* normalised,
                                                    AppendBuffer& text) {
    char* n = normalised;
    *n++ = marker;
    BracketPair pair = nextPair(data, 0);
    if (!pair.found()) {
        data.copy(n, data.size());
        text.append(data);
        return data.size() + 1;
    }
    // Bytes before the first "(" belong to no pair. Each pair drops its two
    // brackets and adds at most one marker, so the data size bounds both
    // outputs; the text is written through a cursor and cut to size at the end.
    char* t = text.extend(data.size());
    while (pair.found()) {
        if (pair.empty()) return 0;  // nothing of the text is committed
        const char* ai = n;
        *t++ = '(';
        copyLettersAndDigits(data.substr(pair.open + 1, pair.close - pair.open - 1), n, t);
        const std::string_view aiText(ai, static_cast<std::size_t>(n - ai));
        *t++ = ')';
        const BracketPair next = copyElementData(data, pair.close + 1, n, t);
        if (next.found() && (!strict || needsSeparator(aiText))) *n++ = marker;
        pair = next;
    }
    text.commit(t);
    return static_cast<std::size_t>(n - normalised);
}

}  // namespace

bool needsSeparator(std::string_view aiText) {
    if (aiText.size() < 2) return true;
    if (!std::all_of(aiText.begin(), aiText.end(), [](char c) { return c >= '0' && c <= '9'; })) return true;
    return !predefinedLength(aiText[0], aiText[1]);
}

UsualReading readUsualElementStrings(std::string_view data, char marker, bool strict, char* normalised,
                                     AppendBuffer& text) {
    constexpr UsualReading NOT_READ{NOT_USUAL, false};
    if (data.empty() || data[0] != '(') return NOT_READ;
    const std::size_t size = data.size();
    // The text is the data, and its copy in the text buffer is the padded
    // source that the words are read from.
    char* const t = text.extend(size + PADDING);
    copyData(t, data);
    std::memset(t + size, '(', PADDING);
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
        const std::uint64_t ai = loadWord(p + 1);
        const std::uint64_t aiEnd = others(ai, bytesIn(ai, '0', '9'));
        if (aiEnd == 0) return NOT_READ;
        const std::size_t aiSize = firstByte(aiEnd);
        if (aiSize == 0 || p[1 + aiSize] != ')') return NOT_READ;
        const char* const aiText = p + 1;
        storeWord(n, ai);
        n += aiSize;
        p += aiSize + 2;
        // The element data: letters and digits up to the next "(" or the end.
        // Setting bit 5 folds capitals onto small letters; the bytes it folds
        // onto the small letters from elsewhere ("@", "[" to "_") fall outside.
        std::uint64_t dataEnd;
        for (;; p += 8, n += 8) {
            const std::uint64_t w = loadWord(p);
            storeWord(n, w);
            const std::uint64_t letter = bytesIn(w | (ONES * 0x20), 'a', 'z');
            letters |= letter;
            dataEnd = others(w, bytesIn(w, '0', '9') | letter);
            if (dataEnd != 0) break;
        }
        p += firstByte(dataEnd);
        n += firstByte(dataEnd);
        if (p == last) break;
        if (*p != '(') return NOT_READ;
        if (!strict || aiSize < 2 || !predefinedLength(aiText[0], aiText[1])) *n++ = marker;
    }
    text.commit(t + size);
    return {static_cast<std::size_t>(n - normalised), (letters & HIGH_BITS) != 0};
}

std::size_t readElementStrings(std::string_view data, char marker, bool strict, char* normalised, AppendBuffer& text) {
    const std::size_t size = readUsualElementStrings(data, marker, strict, normalised, text).size;
    if (size != NOT_USUAL) return size;
    return readAnyElementStrings(data, marker, strict, normalised, text);
}

ElementStrings readElementStrings(std::string_view data, char marker, bool strict) {
    ElementStrings out;
    AppendBuffer text;
    out.normalised.resize(data.size() + NORMALISED_ROOM);
    out.normalised.resize(readElementStrings(data, marker, strict, out.normalised.data(), text));
    out.text = text.str();
    return out;
}

}  // namespace stavewise::gs1
