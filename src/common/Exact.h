// Exact.h: what a symbol would not carry of the data exactly as given. The
// encoders never reject data; these checks sit beside them, built from the same
// filters, limits and check digits, and run only when the user asks for them
// (stavewise --exact), so the encoding path stays as it is.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace stavewise::exact {

enum class Unit { Characters, Digits };

struct Loss {
    enum class Kind {
        Dropped,        // the byte at position is outside the symbology's set
        TooLong,        // count given, only limit carried
        WrongLength,    // count digits given where limit (or limit + 1 with withCheckDigit) are needed
        LeadingZero,    // an odd count (with the check digit when withCheckDigit) gains a "0" in front
        CheckDigit,     // the check digit given differs from the computed one
        NotCanonical,   // the symbol carries other digits (carried) for the same number
        EmptyBrackets,  // "()" in GS1 notation voids the data
    };
    explicit Loss(Kind what) : kind(what) {}

    Kind kind;
    std::size_t position = 0;
    unsigned char byte = 0;
    std::size_t count = 0;
    std::size_t limit = 0;
    Unit unit = Unit::Characters;
    bool withCheckDigit = false;
    char given = 0;
    char computed = 0;
    std::string carried;
};

// Nothing when the symbol carries the data exactly.
using Verdict = std::optional<Loss>;

// The first byte the filter predicate would drop; offset is added to its
// position when the checked data is a part of the data given.
template <class Keep>
Verdict firstDropped(std::string_view data, Keep keep, std::size_t offset = 0) {
    for (std::size_t i = 0; i < data.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(data[i]);
        if (keep(c)) continue;
        Loss loss{Loss::Kind::Dropped};
        loss.position = offset + i;
        loss.byte = c;
        return loss;
    }
    return std::nullopt;
}

// A cut at limit, when count (all kept) is more.
Verdict tooLong(std::size_t count, std::size_t limit, Unit unit);

// Data that a filter keeps byte by byte and then cuts at limit: the first byte
// dropped, else the cut.
template <class Keep>
Verdict droppedOrCut(std::string_view data, Keep keep, std::size_t limit, Unit unit) {
    if (Verdict dropped = firstDropped(data, keep)) return dropped;
    return tooLong(data.size(), limit, unit);
}

// The leading "0" of the interleaved and set C symbols, whose characters are
// digit pairs: an odd count of digits drawn would scan with a "0" never given.
Verdict oddDigits(std::size_t count, bool withCheckDigit);

// Symbologies of a fixed digit count. digits (already known to be digits only)
// must be what the symbol carries, carried: the fitted digits and, when
// endsInCheckDigit, the computed check digit after them. The data may stop
// before the check digit or give it; a given one must be the computed one.
Verdict fixedDigits(std::string_view digits, std::string_view carried, bool endsInCheckDigit);

}  // namespace stavewise::exact
