// KeywordTable.h: the keywords the command understands, in the order they are
// compared, with the options each encoder reads.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace stavewise::cli {

// What one encoder run produced.
struct Encoded {
    std::string font;
    std::string humanReadableText;
};

// Builds the row's encoder from the data and the converted options (argument 3
// first), calls encode() once and collects the font string and, when withText,
// the human-readable text (skipped otherwise: batch runs in plain mode do not
// pay for a copy nobody prints).
using EncodeFunction = Encoded (*)(std::string data, const int* options, bool withText);

// Batch mode's step per record: the same encoding, the font string appended to
// font and the human-readable text to text, with the record read in place.
using AppendFunction = void (*)(std::string_view data, const int* options, std::string& font, std::string& text);

struct KeywordRow {
    std::string_view keyword;
    int minimumArguments;         // data included; options read = minimum - 2
    std::string_view optionUsage;  // the options as the usage text labels them
    EncodeFunction encode;
    AppendFunction append;
};

extern const KeywordRow KEYWORD_TABLE[];
extern const std::size_t KEYWORD_COUNT;

// How many option arguments the row converts and passes on.
constexpr int optionsRead(const KeywordRow& row) { return row.minimumArguments - 2; }

template <class Encoder>
Encoded runEncoder(Encoder encoder, bool withText) {
    Encoded result;
    result.font = encoder.encode();
    if (withText) result.humanReadableText = encoder.getHumanReadableText();
    return result;
}

// The usual row: the encoder takes the data and options[I]... in order.
template <class Encoder, int... I>
Encoded encodeRow(std::string data, [[maybe_unused]] const int* options, bool withText) {
    return runEncoder(Encoder(std::move(data), options[I]...), withText);
}

// The same row in batch mode. The encoder holds only the options (its strings
// stay empty), so building it costs no allocation, and append() reads the
// record where it lies.
template <class Encoder, int... I>
void appendRow(std::string_view data, [[maybe_unused]] const int* options, std::string& font, std::string& text) {
    Encoder(std::string(), options[I]...).append(data, font, text);
}

}  // namespace stavewise::cli
