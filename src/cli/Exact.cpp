#include "cli/Exact.h"

#include "api/ExactReason.h"
#include "cli/ExitStatus.h"
#include "cli/Messages.h"

namespace stavewise::cli {

namespace {

// "stavewise: " and, in batch mode, "record N: ": the start of every report.
// line keeps its capacity from one report to the next.
void startReport(std::string& line, std::size_t record) {
    line.assign(EXACT_PREFIX);
    if (record != 0) {
        line.append(EXACT_RECORD_PREFIX);
        api::appendNumber(line, record);
        line.append(api::EXACT_SEPARATOR);
    }
}

void sendReport(Output& err, const std::string& line) {
    err.item(line);
    err.flush();
}

void report(Output& err, std::string& line, std::size_t record, const KeywordRow& row, const exact::Loss& loss) {
    startReport(line, record);
    api::appendExactReason(line, row, loss);
    sendReport(err, line);
}

// A refusal, reported when there is one; the status it gives.
int refusalReport(Output& err, std::string& line, std::size_t record, const KeywordRow& row,
                  const api::Refusal& refusal) {
    if (!refusal) return EXIT_OK;
    startReport(line, record);
    line.append(row.keyword).append(api::EXACT_SEPARATOR).append(refusal.verdict.reason);
    sendReport(err, line);
    return refusalExitStatus(refusal);
}

// The GS1 check's verdict, reported alike.
int gs1Report(Output& err, std::string& line, std::size_t record, const KeywordRow& row,
              const gs1check::Verdict& verdict) {
    return refusalReport(err, line, record, row, api::Refusal{verdict, /*gs1=*/true});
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

int refusalExitStatus(const api::Refusal& refusal) {
    if (!refusal) return EXIT_OK;
    if (refusal.verdict.state == gs1check::Verdict::State::Unavailable) return EXIT_NO_GS1_CHECK;
    return refusal.gs1 ? EXIT_NOT_GS1 : EXIT_INVALID_DATA;
}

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

int gs1Status(const KeywordRow& row, std::string_view data, const int* options, Output& err) {
    std::string line;
    return gs1Report(err, line, 0, row, row.gs1(data, options));
}

int refusalStatus(const KeywordRow& row, std::string_view data, const int* options, Output& err) {
    std::string line;
    return refusalReport(err, line, 0, row, row.refuse(data, options));
}

RecordCheck::RecordCheck(const KeywordRow& row, const int* options, Checks checks, Output& err)
    : row_(row), options_(options), checks_(checks), err_(err) {
    line_.reserve(REPORT_ROOM);
    err_.buffer().reserve(REPORT_ROOM + 1);
}

bool RecordCheck::accepts(std::string_view record) {
    return judge(checks_.exact ? row_.exact(record, options_) : std::nullopt, record);
}

bool RecordCheck::accepts(const FoldedLine& line, std::size_t head) {
    const std::string_view kept(line.kept, line.size);
    return judge(checks_.exact ? foldedVerdict(row_.exact(kept, options_), line, head) : std::nullopt, kept);
}

void RecordCheck::refuse(int status) {
    // EXIT_REJECTED < EXIT_NOT_GS1 < EXIT_NO_GS1_CHECK < EXIT_INVALID_DATA:
    // the smallest wins.
    if (status_ == EXIT_OK || status < status_) status_ = status;
}

bool RecordCheck::judge(const exact::Verdict& loss, std::string_view kept) {
    ++record_;
    if (loss) {
        refuse(EXIT_REJECTED);
        report(err_, line_, record_, row_, *loss);
        return false;
    }
    if (checks_.gs1) {
        const int status = gs1Report(err_, line_, record_, row_, row_.gs1(kept, options_));
        if (status != EXIT_OK) {
            refuse(status);
            return false;
        }
    }
    if (row_.refuse == nullptr) return true;
    const int status = refusalReport(err_, line_, record_, row_, row_.refuse(kept, options_));
    if (status == EXIT_OK) return true;
    refuse(status);
    return false;
}

}  // namespace stavewise::cli
