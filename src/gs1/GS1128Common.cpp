#include "gs1/GS1128Common.h"

#include <algorithm>

#include "common/AppendBuffer.h"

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

BracketPair nextPair(std::string_view s, std::size_t from) {
    const std::size_t open = s.find('(', from);
    if (open == NONE) return {NONE, NONE};
    const std::size_t close = s.find(')', open + 1);
    if (close == NONE) return {NONE, NONE};
    return {open, close};
}

bool isLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Copies the letters and digits of s to both cursors, which it advances.
void copyLettersAndDigits(std::string_view s, char*& a, char*& b) {
    for (char c : s) {
        if (!isLetterOrDigit(c)) continue;
        *a++ = c;
        *b++ = c;
    }
}

}  // namespace

bool needsSeparator(std::string_view aiText) {
    if (aiText.size() < 2) return true;
    if (!std::all_of(aiText.begin(), aiText.end(), [](char c) { return c >= '0' && c <= '9'; })) return true;
    return std::find(PREDEFINED_LENGTH_PREFIXES.begin(), PREDEFINED_LENGTH_PREFIXES.end(), aiText.substr(0, 2)) ==
           PREDEFINED_LENGTH_PREFIXES.end();
}

std::size_t readElementStrings(std::string_view data, char marker, bool strict, char* normalised, AppendBuffer& text) {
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
        const BracketPair next = nextPair(data, pair.close + 1);
        const std::size_t dataEnd = next.found() ? next.open : data.size();
        const char* ai = n;
        *t++ = '(';
        copyLettersAndDigits(data.substr(pair.open + 1, pair.close - pair.open - 1), n, t);
        const std::string_view aiText(ai, static_cast<std::size_t>(n - ai));
        *t++ = ')';
        copyLettersAndDigits(data.substr(pair.close + 1, dataEnd - pair.close - 1), n, t);
        if (next.found() && (!strict || needsSeparator(aiText))) *n++ = marker;
        pair = next;
    }
    text.commit(t);
    return static_cast<std::size_t>(n - normalised);
}

ElementStrings readElementStrings(std::string_view data, char marker, bool strict) {
    ElementStrings out;
    AppendBuffer text;
    out.normalised.resize(data.size() + 1);
    out.normalised.resize(readElementStrings(data, marker, strict, out.normalised.data(), text));
    out.text = text.str();
    return out;
}

}  // namespace stavewise::gs1
