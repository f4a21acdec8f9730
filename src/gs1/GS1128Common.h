// GS1128Common.h: the bracketed application-identifier notation of GS1-128
// data, read into the Code 128 data (with FNC1 markers) and into the text.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "common/AppendBuffer.h"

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
// on the stack; the text is appended to text.
std::size_t readElementStrings(std::string_view data, char marker, bool strict, char* normalised, AppendBuffer& text);

inline constexpr std::size_t NOT_USUAL = std::string_view::npos;

// The length of the normalised data, or NOT_USUAL, and whether a letter was
// seen on the way, which rules out Code 128 set C without a second look.
struct UsualReading {
    std::size_t size;
    bool letters;
};

// The same for the usual data alone: from its first byte to its last, "(", an
// AI of one to seven digits, ")" and letters and digits, once or more. Other
// data gives NOT_USUAL and leaves text as it was; as that takes in every byte
// above 127, the data may be given before it is filtered.
UsualReading readUsualElementStrings(std::string_view data, char marker, bool strict, char* normalised,
                                     AppendBuffer& text);

}  // namespace stavewise::gs1
