// KeywordTable.h: the keywords (the 21, then the linear and the two-dimensional ones libzint encodes), in the order they are compared, with the
// options each encoder reads and the font that draws it. The one source of
// that mapping: the C interface hands these rows out, and the command, the
// bindings, the font sheet and the tests all read them from here.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "common/AppendBuffer.h"
#include "common/Exact.h"
#include "common/KeptPrefix.h"
#include "gs1check/Gs1Check.h"
#include "stavewise/stavewise.h"

namespace stavewise::api {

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
// line too long to hold is folded piece by piece into the encoder's kept
// prefix (keptPrefixOf) instead, which encodes the same.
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
              foldPiece(keptPrefixOf(static_cast<const Encoder*>(nullptr)), line, piece, findDropped);
          }),
          keptRoom_(keptPrefixOf(static_cast<const Encoder*>(nullptr)).room()),
          keptHead_(keptPrefixOf(static_cast<const Encoder*>(nullptr)).head) {}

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

// Data a keyword's symbol cannot carry at all, refused whatever the flags:
// the keywords libzint encodes refuse what they cannot encode as given, where
// the 21 fit it. gs1 marks a refusal of data that is not valid GS1 (the status
// of --gs1's), as against a fault of the symbology's own (a tracking code's
// length, an option out of range).
struct Refusal {
    gs1check::Verdict verdict;
    bool gs1 = false;
    explicit operator bool() const { return static_cast<bool>(verdict); }
};
using RefuseFunction = Refusal (*)(std::string_view data, const int* options);

// An option as the usage text labels it: "<" name ": " help ">".
struct OptionLabel {
    const char* name;
    const char* help;
};

// A font, as the C interface describes it.
struct FontInfo {
    const char* family;
    const char* file;
    unsigned unitsPerEm;
    unsigned moduleUnits;  // the narrowest bar; POSTNET's bar pitch
    bool drawsText;        // its glyphs draw the human-readable digits too
};

struct KeywordRow {
    std::string_view keyword;
    int minimumArguments;  // data included; options read = minimum - 2
    // The options the usage text lists, which for EXT2 and EXT5 is one they
    // never read.
    std::array<const OptionLabel*, 2> listed;
    stavewise_keyword_info info;  // what the C interface tells of the row
    EncodeFunction encode;
    ExactFunction exact;
    PrepareFunction prepare;
    // The GS1 check (--gs1); null for keywords that carry no GS1 data.
    gs1check::CheckFunction gs1;
    // Null for the keywords that fit what they cannot carry.
    RefuseFunction refuse = nullptr;
    // Its font string may be several lines (a stacked symbol).
    bool multiLine = false;
    // Batch mode encodes its records on several threads (a two-dimensional
    // symbol costs far more than a linear one).
    bool twoDimensional = false;
};

extern const KeywordRow KEYWORD_TABLE[];
extern const std::size_t KEYWORD_COUNT;
// The rows that fit what they cannot carry (the 21) come first; those that
// refuse it (row.refuse) follow them.
inline constexpr std::size_t FITTING_KEYWORD_COUNT = 21;
// The linear keywords: the 21, then the four libzint encodes. The
// two-dimensional ones follow.
inline constexpr std::size_t LINEAR_KEYWORD_COUNT = FITTING_KEYWORD_COUNT + 4;

// How many option arguments the row converts and passes on.
constexpr int optionsRead(const KeywordRow& row) { return row.minimumArguments - 2; }

// The options the usage text gives the row, as "<CheckDigit: 0 for Off or 1
// for On>", space-separated; empty for none.
std::string optionUsage(const KeywordRow& row);

enum class OutputMode { Plain, HumanReadable, Both };

// The suffixes of the human-readable and both modes, joined to the keyword.
inline constexpr std::string_view SUFFIX_HRT = "_HRT";
inline constexpr std::string_view SUFFIX_ALL = "_ALL";

constexpr bool printsText(OutputMode mode) { return mode != OutputMode::Plain; }

// One record as a single run prints it, less its last line feed: the font
// string, the human-readable text, or both on two lines. other receives the
// half that goes second or nowhere, and is left empty.
template <OutputMode MODE>
void appendPrinted(const RecordEncoder& encoder, std::string_view data, AppendBuffer& out, AppendBuffer& other) {
    if constexpr (MODE == OutputMode::Plain) {
        encoder.append(data, out, other, /*withText=*/false);
    } else if constexpr (MODE == OutputMode::HumanReadable) {
        encoder.append(data, other, out, /*withText=*/true);
    } else {
        encoder.append(data, out, other, /*withText=*/true);
        out.push_back('\n');
        out.append(other.view());
    }
    other.clear();
}

// appendPrinted() for a row that refuses data (row.refuse), whose encoders
// append nothing for data it refuses and a symbol's font string, never
// empty, otherwise: false, with nothing left in out, for a refused record.
// Its reason is then the row's to give; a record costs one symbol.
template <OutputMode MODE>
bool appendPrintedIfEncoded(const RecordEncoder& encoder, std::string_view data, AppendBuffer& out,
                            AppendBuffer& other) {
    const std::size_t before = out.size();
    bool encoded = false;
    if constexpr (MODE == OutputMode::HumanReadable) {
        encoder.append(data, other, out, /*withText=*/true);
        encoded = !other.empty();
    } else {
        encoder.append(data, out, other, /*withText=*/MODE == OutputMode::Both);
        encoded = out.size() != before;
        if (MODE == OutputMode::Both && encoded) out.push_back('\n'), out.append(other.view());
    }
    other.clear();
    if (!encoded) out.commit(out.data() + before);
    return encoded;
}

// pick(mode, exact) with both as std::integral_constant: what it picks is
// made for the output mode and for exact or not, so that a loop over records
// decides neither again per record.
template <class Pick>
auto forModeAndExact(OutputMode mode, bool exact, Pick pick) {
    const auto withExact = [exact, &pick](auto modeConstant) {
        return exact ? pick(modeConstant, std::true_type{}) : pick(modeConstant, std::false_type{});
    };
    switch (mode) {
        case OutputMode::HumanReadable:
            return withExact(std::integral_constant<OutputMode, OutputMode::HumanReadable>{});
        case OutputMode::Both:
            return withExact(std::integral_constant<OutputMode, OutputMode::Both>{});
        case OutputMode::Plain:
            break;
    }
    return withExact(std::integral_constant<OutputMode, OutputMode::Plain>{});
}

struct Selection {
    const KeywordRow* row;
    OutputMode mode;
};

// Finds K, K + "_HRT" or K + "_ALL" by exact, case-sensitive comparison.
std::optional<Selection> findKeyword(std::string_view argument);

// atoi's reading of an option (leading white space, optional sign, digits up to
// the first other character, 0 without digits), saturated to the int range
// instead of being undefined outside it.
int parseOption(std::string_view text);

// The row's options for its encoder: given ones first, then the defaults.
std::array<int, 2> fillOptions(const KeywordRow& row, const int* given, std::size_t count);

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

}  // namespace stavewise::api
