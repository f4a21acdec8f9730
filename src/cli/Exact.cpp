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
        const std::size_t at = line.size();
        for (std::size_t n = record; n != 0; n /= 10) line.insert(at, 1, static_cast<char>('0' + n % 10));
        line.append(api::EXACT_SEPARATOR);
    }
    api::appendExactReason(line, row, loss);
    err.item(line);
    err.flush();
}

}  // namespace

bool exactAccepts(const KeywordRow& row, std::string_view data, const int* options, Output& err) {
    const exact::Verdict loss = row.exact(data, options);
    std::string line;
    if (loss) report(err, line, 0, row, *loss);
    return !loss;
}

RecordCheck::RecordCheck(const KeywordRow& row, const int* options, Output& err)
    : row_(row), options_(options), err_(err) {}

bool RecordCheck::accepts(std::string_view record) {
    ++record_;
    const exact::Verdict loss = row_.exact(record, options_);
    if (!loss) return true;
    rejected_ = true;
    report(err_, line_, record_, row_, *loss);
    return false;
}

}  // namespace stavewise::cli
