// Batch mode holds no line whole: a line of any length prints what the same
// record prints in a single run, and the run's memory stays under a bound that
// does not grow with the line.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "api/ExactReason.h"
#include "api/KeywordTable.h"
#include "cli/ExitStatus.h"
#include "cli/Messages.h"
#include "support/Process.h"

namespace stavewise::test {
namespace {

using api::KeywordRow;

constexpr std::size_t MIB = 1024 * 1024;

// The peak resident memory of any batch run, as the README and the manual
// page give it.
constexpr long PEAK_BOUND_KIB = 8 * 1024;

// Memory is measured on the program as users run it, not under a sanitizer
// or a wrapper, whose own memory it would be.
bool measuresMemory() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return false;
#endif
#endif
    return std::getenv("STAVEWISE_TEST_WRAPPER") == nullptr;
}

// A byte the row's filter keeps and one it drops, as the row's exact check
// tells them apart.
struct Bytes {
    char kept = 0;
    char dropped = 0;
};

Bytes filterBytes(const KeywordRow& row, const int* options) {
    Bytes bytes;
    bool haveKept = false;
    bool haveDropped = false;
    for (char c : std::string("A7a-*(\t\x01\x7f\x80\xff")) {
        const exact::Verdict loss = row.exact(std::string(1, c), options);
        const bool dropped = loss && loss->kind == exact::Loss::Kind::Dropped;
        if (dropped && !haveDropped) bytes.dropped = c, haveDropped = true;
        if (!dropped && !haveKept) bytes.kept = c, haveKept = true;
    }
    EXPECT_TRUE(haveKept && haveDropped) << row.keyword;
    return bytes;
}

// Lines of `size` bytes: kept bytes, dropped bytes and mixes of them, with the
// kept bytes before the first read ends, after the last, and spread across
// all of them; also after the "(01)" that DataBar-14 reads as it is.
enum class Line { Kept, Dropped, KeptFirst, KeptLast, Across, Random, PrefixKept, PrefixDropped };
constexpr Line EVERY_LINE[] = {Line::Kept,   Line::Dropped, Line::KeptFirst,  Line::KeptLast,
                               Line::Across, Line::Random,  Line::PrefixKept, Line::PrefixDropped};

std::string longLine(Line kind, Bytes b, std::size_t size) {
    switch (kind) {
        case Line::Kept:
            return std::string(size, b.kept);
        case Line::Dropped:
            return std::string(size, b.dropped);
        case Line::KeptFirst:
            return std::string(20, b.kept) + std::string(size - 20, b.dropped);
        case Line::KeptLast:
            return std::string(size - 20, b.dropped) + std::string(20, b.kept);
        case Line::Across: {
            std::string line(size, b.dropped);
            for (std::size_t i = 4093; i < size; i += 4094) line[i] = b.kept;
            return line;
        }
        case Line::Random: {
            const std::string mix = std::string("\r (01)-") + b.kept + b.kept + b.kept + b.dropped + "9";
            std::string line(size, '\0');
            std::uint32_t state = 7;
            for (char& c : line) {
                state = state * 1664525u + 1013904223u;
                c = mix[(state >> 16) % mix.size()];
            }
            return line;
        }
        case Line::PrefixKept:
            return "(01)" + std::string(size, b.kept);
        case Line::PrefixDropped:
            return "(01)" + std::string(size, b.dropped);
    }
    return {};
}

// The records around the long lines, one of them short, so that the record
// numbers and the lines after a long one are checked too.
struct Input {
    std::string text;
    std::vector<std::string> records;  // without their CRs
};

// A record is its line without the line feed and one CR before it.
void addLine(Input& input, const std::string& line, const char* ending) {
    input.text += line + ending;
    std::string record = line + ending;
    if (!record.empty() && record.back() == '\n') record.pop_back();
    if (!record.empty() && record.back() == '\r') record.pop_back();
    input.records.push_back(record);
}

// The lines, after a short one; with lastLong, the first kind again as the
// last line, which ends the input without its line feed, else a short one.
template <std::size_t N>
Input batchInput(const Line (&kinds)[N], Bytes bytes, std::size_t size, bool lastLong) {
    Input input;
    addLine(input, "4006381333931", "\n");
    for (std::size_t i = 0; i < N; ++i) addLine(input, longLine(kinds[i], bytes, size), i % 2 ? "\r\n" : "\n");
    addLine(input, lastLong ? longLine(kinds[0], bytes, size) : "12345", "");
    return input;
}

// What the row, run in-process, makes of each record.
struct Answer {
    api::Encoded encoded;
    exact::Verdict loss;
};

std::vector<Answer> answers(const KeywordRow& row, const std::vector<std::string>& records, const int* options) {
    std::vector<Answer> all;
    for (const std::string& record : records)
        all.push_back({row.encode(record, options, /*withText=*/true), row.exact(record, options)});
    return all;
}

// What a batch run prints: each record as its own single run would, a
// rejected one as empty lines with its number on standard error.
ProcessResult expectedRun(const KeywordRow& row, api::OutputMode mode, const std::vector<Answer>& records,
                          bool exact) {
    ProcessResult expected;
    expected.status = cli::EXIT_OK;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const exact::Verdict& loss = records[i].loss;
        if (exact && loss) {
            expected.status = cli::EXIT_REJECTED;
            expected.out += mode == api::OutputMode::Both ? "\n\n" : "\n";
            expected.err += std::string(cli::EXACT_PREFIX) + std::string(cli::EXACT_RECORD_PREFIX) +
                            std::to_string(i + 1) + std::string(api::EXACT_SEPARATOR) + api::exactReason(row, *loss) +
                            "\n";
            continue;
        }
        const api::Encoded& encoded = records[i].encoded;
        if (mode != api::OutputMode::HumanReadable) expected.out += encoded.font + "\n";
        if (mode != api::OutputMode::Plain) expected.out += encoded.humanReadableText + "\n";
    }
    return expected;
}

void expectRun(const std::vector<std::string>& args, const ProcessResult& expected, const Input& input) {
    ProcessResult r;
    const long peakKiB = runMeasured(STAVEWISE_PEAK_MEMORY, args, input.text, r);
    EXPECT_TRUE(r.out == expected.out) << hex(r.out.substr(0, 400)) << "\nexpected\n"
                                       << hex(expected.out.substr(0, 400));
    EXPECT_EQ(r.err, expected.err);
    EXPECT_EQ(r.status, expected.status);
    if (measuresMemory()) {
        EXPECT_LT(peakKiB, PEAK_BOUND_KIB);
    }
}

struct BatchRun {
    const char* suffix;
    api::OutputMode mode;
    bool exact;
    const char* option;
};

// The runs of one input, each against the answers for its option.
void expectBatchRuns(const KeywordRow& row, const std::vector<BatchRun>& runs, const Input& input) {
    std::vector<Answer> byOption[2];
    for (const BatchRun& run : runs) {
        const std::string keyword = std::string(row.keyword) + run.suffix;
        SCOPED_TRACE(keyword + (run.exact ? " --exact" : "") + " option " + run.option);
        const int value = std::atoi(run.option);
        const int options[2] = {value, value};
        std::vector<Answer>& expectedAnswers = byOption[value != 0];
        if (expectedAnswers.empty()) expectedAnswers = answers(row, input.records, options);
        std::vector<std::string> args{"--batch", keyword};
        if (run.exact) args.insert(args.begin(), "--exact");
        args.insert(args.end(), static_cast<std::size_t>(api::optionsRead(row)), run.option);
        expectRun(args, expectedRun(row, run.mode, expectedAnswers, run.exact), input);
    }
}
class LongLines : public ::testing::TestWithParam<std::size_t> {};

// Lines of 1 MiB, 16 read buffers each, in every mode.
TEST_P(LongLines, PrintWhatASingleRunPrints) {
    const KeywordRow& row = api::KEYWORD_TABLE[GetParam()];
    const int on[2] = {1, 1};
    const Input input = batchInput(EVERY_LINE, filterBytes(row, on), MIB, /*lastLong=*/true);
    std::vector<BatchRun> runs;
    for (bool exact : {false, true}) {
        runs.push_back({"", api::OutputMode::Plain, exact, "1"});
        runs.push_back({"_HRT", api::OutputMode::HumanReadable, exact, "1"});
        runs.push_back({"_ALL", api::OutputMode::Both, exact, "1"});
    }
    if (api::optionsRead(row) > 0) runs.push_back({"_ALL", api::OutputMode::Both, true, "0"});
    expectBatchRuns(row, runs, input);
}

// The linear keywords: a two-dimensional one refuses a line longer than its
// largest symbol holds, which MatrixTest shows.
INSTANTIATE_TEST_SUITE_P(EveryKeyword, LongLines, ::testing::Range<std::size_t>(0, api::LINEAR_KEYWORD_COUNT),
                         [](const ::testing::TestParamInfo<std::size_t>& param) {
                             return std::string(api::KEYWORD_TABLE[param.param].keyword);
                         });

// Lines of 64 MiB for one keyword of each family, each of one kind: the
// memory bound holds however far a line outgrows the buffer.
struct Huge {
    const char* keyword;
    Line kind;
};

class HugeLines : public ::testing::TestWithParam<Huge> {};

TEST_P(HugeLines, PrintWhatASingleRunPrintsInBoundedMemory) {
    const std::optional<api::Selection> selection = api::findKeyword(GetParam().keyword);
    ASSERT_TRUE(selection);
    const KeywordRow& row = *selection->row;
    const int on[2] = {1, 1};
    const Line kinds[] = {GetParam().kind};
    const Input input = batchInput(kinds, filterBytes(row, on), 64 * MIB, /*lastLong=*/false);
    expectBatchRuns(row, {{"_ALL", api::OutputMode::Both, false, "1"}, {"_ALL", api::OutputMode::Both, true, "1"}},
                    input);
}

INSTANTIATE_TEST_SUITE_P(OneKeywordPerFamily, HugeLines,
                         ::testing::Values(Huge{"Code128B", Line::Kept}, Huge{"Code39", Line::Dropped},
                                           Huge{"Codabar", Line::Across}, Huge{"I2of5", Line::KeptLast},
                                           Huge{"EAN13", Line::Random}, Huge{"UCCEAN", Line::KeptFirst},
                                           Huge{"GS1Databar14", Line::PrefixKept}),
                         [](const ::testing::TestParamInfo<Huge>& param) { return std::string(param.param.keyword); });

}  // namespace
}  // namespace stavewise::test
