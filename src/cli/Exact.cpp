#include "cli/Exact.h"

#include "api/ExactReason.h"
#include "cli/Messages.h"

namespace stavewise::cli {

namespace {

// line keeps its capacity from one report to the next.
void report(Output& err, std::string& line, std::size_t record, const KeywordRow& row, const exact::Loss& loss) {
    line.assign(EXACT_PREFIX);
    if (record != 0) {
        line.append(EXACT_RECORD_PREFIX);
        api::appendNumber(line, record);
        line.append(api::EXACT_SEPARATOR);
    }
    api::appendExactReason(line, row, loss);
    err.item(line);
    err.flush();
}

// What the check says of a whole folded line, from what it says of the bytes
// kept: every check reports the first byte its filter drops (after the head)
// before anything else, and of data longer than the symbol carries, the count
// of what was given. The kept bytes have only the head's dropped bytes, and the
// kept bytes hold more than the symbol carries.
exact::Verdict foldedVerdict(exact::Verdict onKept, const FoldedLine& line, std::size_t head) {
    using Kind = exact::Loss::Kind;
    if (onKept && onKept->kind == Kind::Dropped && onKept->position < head) return onKept;
    if (line.dropped != NO_POSITION) {
        exact::Loss loss{Kind::Dropped};
        loss.position = line.dropped;
        loss.byte = line.droppedByte;
        return loss;
    }
    // Nothing dropped: the kept bytes are the line's beginning.
    if (onKept && (onKept->kind == Kind::TooLong || onKept->kind == Kind::WrongLength))
        onKept->count += line.length - line.size;
    return onKept;
}

}  // namespace

bool exactAccepts(const KeywordRow& row, std::string_view data, const int* options, Output& err) {
    const exact::Verdict loss = row.exact(data, options);
    std::string line;
    if (loss) report(err, line, 0, row, *loss);
    return !loss;
}

// A report is one line of bounded length: the record number, the keyword and
// a loss that names at most a byte, a few counts or a number of 14 digits. Room
// for the longest from the start keeps record numbers that gain a digit from
// growing the line or the error output.
constexpr std::size_t REPORT_ROOM = 256;

RecordCheck::RecordCheck(const KeywordRow& row, const int* options, Output& err)
    : row_(row), options_(options), err_(err) {
    line_.reserve(REPORT_ROOM);
    err_.buffer().reserve(REPORT_ROOM + 1);
}

bool RecordCheck::accepts(std::string_view record) { return judge(row_.exact(record, options_)); }

bool RecordCheck::accepts(const FoldedLine& line, std::size_t head) {
    return judge(foldedVerdict(row_.exact(std::string_view(line.kept, line.size), options_), line, head));
}

bool RecordCheck::judge(const exact::Verdict& loss) {
    ++record_;
    if (!loss) return true;
    rejected_ = true;
    report(err_, line_, record_, row_, *loss);
    return false;
}

}  // namespace stavewise::cli
