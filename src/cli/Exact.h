// Exact.h: the --exact guard. A record the symbol would not carry exactly is
// not printed; one line on standard error says what would have been lost.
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

// Batch mode: counts the records it is shown and reports each rejected one as
// "stavewise: record N: KEYWORD: ...".
class RecordCheck {
public:
    RecordCheck(const KeywordRow& row, const int* options, Output& err);
    bool accepts(std::string_view record);
    // A line too long to hold, folded by the row's encoder; head: its
    // keptHead().
    bool accepts(const FoldedLine& line, std::size_t head);
    bool rejectedAny() const { return rejected_; }

private:
    bool judge(const exact::Verdict& loss);

    const KeywordRow& row_;
    const int* options_;
    Output& err_;
    std::size_t record_ = 0;
    bool rejected_ = false;
    std::string line_;
};

}  // namespace stavewise::cli
