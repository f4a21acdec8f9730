// Exact.h: the --exact and --gs1 guards. A record the symbol would not carry
// exactly, or whose GS1 data is not valid, is not printed; one line on
// standard error says what would have been lost or what is wrong.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "api/KeywordTable.h"
#include "cli/Output.h"
#include "common/KeptPrefix.h"

namespace stavewise::cli {

using api::KeywordRow;

// A single run: true when the row's symbol carries the data exactly;
// otherwise reports "stavewise: KEYWORD: ..." and returns false.
bool exactAccepts(const KeywordRow& row, std::string_view data, const int* options, Output& err);

// A single run with --gs1 (the row has a GS1 check): EXIT_OK when the data
// is valid GS1; otherwise reports "stavewise: KEYWORD: ..." and returns
// EXIT_NOT_GS1, or EXIT_NO_GS1_CHECK when libzint could not be loaded.
int gs1Status(const KeywordRow& row, std::string_view data, const int* options, Output& err);

// A single run of a row that refuses data (row.refuse): EXIT_OK when its
// symbol can carry the data; otherwise reports "stavewise: KEYWORD: ..." and
// returns EXIT_NOT_GS1, EXIT_INVALID_DATA or EXIT_NO_GS1_CHECK.
int refusalStatus(const KeywordRow& row, std::string_view data, const int* options, Output& err);

// The exit status of a refusal: EXIT_NOT_GS1 for data that is not valid GS1,
// EXIT_NO_GS1_CHECK when libzint could not be loaded, EXIT_INVALID_DATA for a
// fault of the symbology's own; EXIT_OK when nothing is refused.
int refusalExitStatus(const api::Refusal& refusal);

// Which checks run: --exact, --gs1 or both (the exact one first).
struct Checks {
    bool exact = false;
    bool gs1 = false;
    bool any() const { return exact || gs1; }
    // Whether a record is judged at all: under a check, or by a row that
    // refuses data.
    bool judged(const KeywordRow& row) const { return any() || row.refuse != nullptr; }
};

// Batch mode: counts the records it is shown and reports each rejected one as
// "stavewise: record N: KEYWORD: ...".
class RecordCheck {
public:
    RecordCheck(const KeywordRow& row, const int* options, Checks checks, Output& err);
    bool accepts(std::string_view record);
    // A line too long to hold, folded by the row's encoder; head: its
    // keptHead(). The GS1 check sees the bytes kept, which are those encoded.
    bool accepts(const FoldedLine& line, std::size_t head);
    // EXIT_OK, or the status of the strongest refusal: EXIT_REJECTED (--exact)
    // over EXIT_NOT_GS1 over EXIT_NO_GS1_CHECK over EXIT_INVALID_DATA (the own
    // refusal of a keyword libzint encodes, which runs without flags too).
    int status() const { return status_; }
    // The row's records may print several lines each (row.multiLine).
    bool multiLine() const { return row_.multiLine; }
    // Whether a record is encoded before it is judged: a row that refuses
    // data encodes nothing of what it refuses, --gs1's check among it, so a
    // record it encodes is accepted unjudged (pass()) and one it does not
    // is judged for its reason (accepts()). Under --exact the exact check
    // comes first, as ever.
    bool encodesFirst() const { return row_.refuse != nullptr && !checks_.exact; }
    // An accepted record, counted unjudged.
    void pass() { ++record_; }

private:
    bool judge(const exact::Verdict& loss, std::string_view kept);
    void refuse(int status);

    const KeywordRow& row_;
    const int* options_;
    Checks checks_;
    Output& err_;
    std::size_t record_ = 0;
    int status_ = 0;
    std::string line_;
};

}  // namespace stavewise::cli
