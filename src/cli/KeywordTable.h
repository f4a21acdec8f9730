// KeywordTable.h: the keywords the command understands, in the order they are
// compared, with the options each encoder reads.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "common/Exact.h"
#include "common/AppendBuffer.h"
#include "common/KeptPrefix.h"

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

// What the row's symbol would not carry of the data as given, for --exact;
// options as for EncodeFunction. Kept apart from encode, which never rejects.
using ExactFunction = exact::Verdict (*)(std::string_view data, const int* options);

// Batch mode reads records where they lie in its input buffer, which keeps
// this many readable bytes after every record's start (past the data, if the
// record is shorter): enough for an encoder's appendPadded() to read a short
// record in whole vectors.
inline constexpr std::size_t RECORD_READ_AHEAD = 64;

// Whether the encoder class has an appendPadded() for data followed by
// RECORD_READ_AHEAD readable bytes, which may leave out the text when no one
// prints it.
template <class Encoder, class = void>
struct HasAppendPadded : std::false_type {};
template <class Encoder>
struct HasAppendPadded<Encoder, std::void_t<decltype(std::declval<const Encoder&>().appendPadded(
                                    std::string_view(), std::declval<AppendBuffer&>(), std::declval<AppendBuffer&>(),
                                    true))>> : std::true_type {};

// Batch mode's encoder: the row's encoder built once from the options alone,
// whose append() (or appendPadded()) then encodes each record where it lies,
// appending the font string to font and the human-readable text to text. A
// line too long to hold is folded piece by piece into the encoder's
// KEPT_PREFIX instead, which encodes the same.
class RecordEncoder {
public:
    template <class Encoder>
    explicit RecordEncoder(std::shared_ptr<const Encoder> encoder)
        : encoder_(std::move(encoder)),
          append_([](const void* e, std::string_view data, AppendBuffer& font, AppendBuffer& text, bool withText) {
              if constexpr (HasAppendPadded<Encoder>::value)
                  static_cast<const Encoder*>(e)->appendPadded(data, font, text, withText);
              else
                  static_cast<const Encoder*>(e)->append(data, font, text);
          }),
          fold_([](FoldedLine& line, std::string_view piece, bool findDropped) {
              foldPiece(Encoder::KEPT_PREFIX, line, piece, findDropped);
          }),
          keptRoom_(Encoder::KEPT_PREFIX.room()),
          keptHead_(Encoder::KEPT_PREFIX.head) {}

    // data must be followed by readable bytes up to RECORD_READ_AHEAD from
    // its start. Unless withText, what text receives is not printed, and an
    // encoder may leave it out.
    void append(std::string_view data, AppendBuffer& font, AppendBuffer& text, bool withText) const {
        append_(encoder_.get(), data, font, text, withText);
    }

    // The next piece of a long line (foldPiece); line.kept has keptRoom()
    // bytes.
    void fold(FoldedLine& line, std::string_view piece, bool findDropped) const { fold_(line, piece, findDropped); }
    std::size_t keptRoom() const { return keptRoom_; }
    // The bytes at a line's start that are kept as they are.
    std::size_t keptHead() const { return keptHead_; }

private:
    std::shared_ptr<const void> encoder_;
    void (*append_)(const void* encoder, std::string_view data, AppendBuffer& font, AppendBuffer& text,
                    bool withText);
    void (*fold_)(FoldedLine& line, std::string_view piece, bool findDropped);
    std::size_t keptRoom_;
    std::size_t keptHead_;
};

using PrepareFunction = RecordEncoder (*)(const int* options);

struct KeywordRow {
    std::string_view keyword;
    int minimumArguments;         // data included; options read = minimum - 2
    std::string_view optionUsage;  // the options as the usage text labels them
    EncodeFunction encode;
    ExactFunction exact;
    PrepareFunction prepare;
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

// The same row in batch mode: the encoder with empty data and the options.
template <class Encoder, int... I>
RecordEncoder prepareRow([[maybe_unused]] const int* options) {
    return RecordEncoder(std::make_shared<const Encoder>(std::string(), options[I]...));
}

}  // namespace stavewise::cli
