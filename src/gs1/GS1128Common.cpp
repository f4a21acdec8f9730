#include "gs1/GS1128Common.h"

#include <algorithm>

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

void appendLettersAndDigits(std::string& out, std::string_view s) {
    for (char c : s)
        if (isLetterOrDigit(c)) out.push_back(c);
}

enum class Scan { NoPairs, EmptyBrackets, Read };

// Calls visit(aiSpan, dataSpan, last) for each pair in order, the spans still
// unfiltered: the AI between the brackets, the data up to the next pair's "("
// or the end. Bytes before the first "(" belong to no pair. Any number of pairs
// is read; a pair with empty brackets voids the whole data before anything is
// visited.
template <class Visit>
Scan forEachElementString(std::string_view s, Visit visit) {
    BracketPair pair = nextPair(s, 0);
    if (!pair.found()) return Scan::NoPairs;
    for (BracketPair p = pair; p.found(); p = nextPair(s, p.close + 1))
        if (p.empty()) return Scan::EmptyBrackets;
    while (pair.found()) {
        const BracketPair next = nextPair(s, pair.close + 1);
        const std::size_t dataEnd = next.found() ? next.open : s.size();
        visit(s.substr(pair.open + 1, pair.close - pair.open - 1), s.substr(pair.close + 1, dataEnd - pair.close - 1),
              /*last=*/!next.found());
        pair = next;
    }
    return Scan::Read;
}

}  // namespace

bool needsSeparator(std::string_view aiText) {
    if (aiText.size() < 2) return true;
    if (!std::all_of(aiText.begin(), aiText.end(), [](char c) { return c >= '0' && c <= '9'; })) return true;
    return std::find(PREDEFINED_LENGTH_PREFIXES.begin(), PREDEFINED_LENGTH_PREFIXES.end(), aiText.substr(0, 2)) ==
           PREDEFINED_LENGTH_PREFIXES.end();
}

std::string normalisedData(std::string_view data, char marker, bool strict) {
    std::string out;
    out.reserve(data.size() + 1);  // brackets drop out; the first marker is added
    out.push_back(marker);
    const Scan scan = forEachElementString(data, [&](std::string_view ai, std::string_view text, bool last) {
        const std::size_t aiStart = out.size();
        appendLettersAndDigits(out, ai);
        const std::size_t aiLength = out.size() - aiStart;
        appendLettersAndDigits(out, text);
        if (!last && (!strict || needsSeparator(std::string_view(out).substr(aiStart, aiLength))))
            out.push_back(marker);
    });
    if (scan == Scan::NoPairs) out.append(data);
    if (scan == Scan::EmptyBrackets) out.clear();
    return out;
}

std::string humanReadableText(std::string_view data) {
    std::string out;
    out.reserve(data.size());
    const Scan scan = forEachElementString(data, [&out](std::string_view ai, std::string_view text, bool) {
        out.push_back('(');
        appendLettersAndDigits(out, ai);
        out.push_back(')');
        appendLettersAndDigits(out, text);
    });
    if (scan == Scan::NoPairs) out.assign(data);
    return out;
}

}  // namespace stavewise::gs1
