#include "cli/Exact.h"

#include "api/ExactReason.h"
#include "cli/Messages.h"

namespace stavewise::cli {

namespace {

void report(Output& err, std::string_view recordPrefix, const KeywordRow& row, const exact::Loss& loss) {
    std::string line(EXACT_PREFIX);
    line.append(recordPrefix).append(api::exactReason(row, loss));
    err.item(line);
    err.flush();
}

}  // namespace

bool exactAccepts(const KeywordRow& row, std::string_view data, const int* options, Output& err) {
    const exact::Verdict loss = row.exact(data, options);
    if (loss) report(err, {}, row, *loss);
    return !loss;
}

RecordCheck::RecordCheck(const KeywordRow& row, const int* options, Output& err)
    : row_(row), options_(options), err_(err) {}

bool RecordCheck::accepts(std::string_view record) {
    ++record_;
    const exact::Verdict loss = row_.exact(record, options_);
    if (!loss) return true;
    rejected_ = true;
    std::string prefix(EXACT_RECORD_PREFIX);
    prefix.append(std::to_string(record_)).append(api::EXACT_SEPARATOR);
    report(err_, prefix, row_, *loss);
    return false;
}

}  // namespace stavewise::cli
