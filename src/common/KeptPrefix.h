// KeptPrefix.h: how little of a very long input an encoder needs, so that
// batch mode can encode a line of any length while it streams past.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace stavewise {

// What an encoder reads of its data: the first `head` bytes as they are, then
// the bytes its filter `keep` passes, of which the symbol carries at most
// `limit` as given. Everything after that matters only for the --exact check,
// which learns enough from the line's length and its first byte the filter
// drops.
template <class Keep>
struct KeptPrefix {
    Keep keep;
    std::size_t limit;
    std::size_t head;

    // Bytes kept of a long line: one more than the symbol can carry, so that
    // the exact check still sees the cut.
    constexpr std::size_t room() const { return head + limit + 1; }
};

template <class Keep>
constexpr KeptPrefix<Keep> keptPrefix(Keep keep, std::size_t limit, std::size_t head = 0) {
    return {keep, limit, head};
}

// Each encoder class's kept prefix is keptPrefixOf(const Class*), read from
// the filter and the limit it encodes with. It is declared beside the class's
// exact check, in the family's *Exact.h, which sits outside the installed
// class headers as the filters and limits do.

inline constexpr std::size_t NO_POSITION = std::string_view::npos;

// A long line as far as it has been folded: what its encoder reads of it and
// what the exact check needs to know of the rest.
struct FoldedLine {
    char* kept = nullptr;      // room() bytes
    std::size_t size = 0;      // bytes in kept
    std::size_t length = 0;    // bytes of the line folded so far
    std::size_t dropped = NO_POSITION;  // the first byte after the head that the filter drops
    unsigned char droppedByte = 0;
};

// Folds the next piece of the line into it. Without findDropped, a line whose
// kept bytes are complete is not looked at any more.
template <class Keep>
void foldPiece(const KeptPrefix<Keep>& rule, FoldedLine& line, std::string_view piece, bool findDropped) {
    const std::size_t room = rule.room();
    std::size_t i = 0;
    for (; i < piece.size() && line.length + i < rule.head; ++i) line.kept[line.size++] = piece[i];
    for (; i < piece.size() && line.size < room; ++i) {
        const unsigned char c = static_cast<unsigned char>(piece[i]);
        if (rule.keep(c)) {
            line.kept[line.size++] = static_cast<char>(c);
        } else if (line.dropped == NO_POSITION) {
            line.dropped = line.length + i;
            line.droppedByte = c;
        }
    }
    if (findDropped && line.dropped == NO_POSITION && i < piece.size()) {
        const char* const end = piece.data() + piece.size();
        const char* const at = std::find_if_not(piece.data() + i, end, [&rule](char c) {
            return rule.keep(static_cast<unsigned char>(c));
        });
        if (at != end) {
            line.dropped = line.length + static_cast<std::size_t>(at - piece.data());
            line.droppedByte = static_cast<unsigned char>(*at);
        }
    }
    line.length += piece.size();
}

}  // namespace stavewise
