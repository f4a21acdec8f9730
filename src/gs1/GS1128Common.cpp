#include "gs1/GS1128Common.h"

#include <algorithm>
#include <array>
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
