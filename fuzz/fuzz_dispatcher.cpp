// Fuzz target for the dispatcher: the input, split at NUL bytes (which no
// argument can hold), is the argument vector after the program name. The run
// must end with status 0 or 2 and print exactly one of the outputs the command
// defines, worked out here independently of the dispatcher's own code. Every
// keyword of the command's table is covered, with --help, --version, --list,
// --sizes and --batch, whose standard input is a fixed set of awkward records. A run
// under --exact must print exactly what the run without it prints, or (status
// 3) reject: nothing for a single run, empty lines in place of each rejected
// record in batch mode, with one printable line per rejection on stderr.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#include "EncoderProperties.h"
#include "cli/Batch.h"
#include "cli/Dispatcher.h"
#include "api/KeywordTable.h"
#include "cli/Messages.h"
#include "cli/Output.h"
#include "cli/Sizes.h"

namespace stavewise::fuzz {
namespace {

struct Expected {
    int status;
    std::string out;
    std::string err;
};

std::string usageText() {
    std::string text;
    for (std::string_view piece : {cli::USAGE_GENERAL, cli::USAGE_EXAMPLE, cli::USAGE_HRT, cli::USAGE_ALL})
        text.append(piece).push_back('\n');
    return text;
}

// atoi, with values outside int clamped to its ends: strtol agrees with atoi
// wherever atoi is defined.
int atoiClamped(const std::string& text) {
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// What --batch reads: records with CRLF, an empty one, bytes above 127, one
// past every length limit, and a last line without its line feed.
const std::string BATCH_INPUT = std::string("ABC 123\n12345678901231\r\n\n(01)12345678901231(10)AB\n\xC3\xA9"
                                            "a\tb\r\n") +
                                [] {
                                    std::string line;
                                    while (line.size() < 600) line += "(01)0123456789 ab\xC3\xA9\x01(10)";
                                    return line;
                                }() +
                                "\nlast";

std::vector<std::string> batchRecords() {
    std::vector<std::string> records;
    std::string_view rest = BATCH_INPUT;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string record(rest.substr(0, end));
        if (end != std::string_view::npos && !record.empty() && record.back() == '\r') record.pop_back();
        records.push_back(record);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return records;
}

// The list: each keyword in table order, with its option labels.
std::string listText() {
    std::string text;
    for (std::size_t r = 0; r < api::KEYWORD_COUNT; ++r) {
        text.append(api::KEYWORD_TABLE[r].keyword);
        const std::string usage = api::optionUsage(api::KEYWORD_TABLE[r]);
        if (!usage.empty()) text.append(" ").append(usage);
        text.push_back('\n');
    }
    return text;
}

// --help: the usage text, then each flag's synopsis and its meaning indented.
std::string helpText() {
    std::string text = usageText();
    text.append(cli::HELP_HEADING).push_back('\n');
    for (const cli::FlagHelp& row : cli::FLAG_HELP) {
        text.append("stavewise ").append(row.flag).append(row.arguments).push_back('\n');
        text.append("    ").append(row.meaning).push_back('\n');
    }
    text.append(cli::HELP_MATRIX_HEADING).push_back('\n');
    for (std::size_t r = api::LINEAR_KEYWORD_COUNT; r < api::KEYWORD_COUNT; ++r)
        text.append("stavewise ").append(api::KEYWORD_TABLE[r].keyword).append(" <BarcodeData> ")
            .append(api::optionUsage(api::KEYWORD_TABLE[r])).push_back('\n');
    text.append("    ").append(cli::HELP_MATRIX_NOTE).push_back('\n');
    return text;
}

Expected expectedSingle(const std::vector<std::string>& args);

// Each record gives what "KEYWORD RECORD OPTIONS..." gives: the same argument
// count, so a keyword or option-count error is the single run's, printed once.
Expected expectedBatch(const std::vector<std::string>& args) {
    if (args.size() < 2) return {cli::EXIT_USAGE, usageText(), ""};
    std::vector<std::string> single(args.begin() + 1, args.end());
    single.insert(single.begin() + 1, std::string());
    Expected all{cli::EXIT_OK, "", ""};
    const std::optional<api::Selection> selection = api::findKeyword(single[0]);
    const bool separated = selection && selection->row->refuse != nullptr;
    std::size_t number = 0;
    for (const std::string& record : batchRecords()) {
        single[1] = record;
        ++number;
        const Expected one = expectedSingle(single);
        // A two-dimensional record ends with an empty line; a refused one is
        // that line alone, reported with its number, and the run goes on.
        if (separated && (one.status == cli::EXIT_INVALID_DATA || one.status == cli::EXIT_NO_GS1_CHECK)) {
            all.out += "\n";
            all.err += "stavewise: record " + std::to_string(number) + ": " + one.err.substr(11);
            if (all.status == cli::EXIT_OK || one.status < all.status) all.status = one.status;
            continue;
        }
        if (one.status != cli::EXIT_OK) return one;
        all.out += one.out;
        if (separated) all.out += "\n";
    }
    return all;
}

// After a leading --exact (args is the rest), a second one is an error; a
// single run's data (args[1]) is never a flag. Without a leading --exact the
// flag is nothing special: a surplus argument, or a keyword after --batch.
bool misplacedExact(const std::vector<std::string>& args) {
    const bool batch = !args.empty() && args[0] == "--batch";
    for (std::size_t i = 0; i < args.size(); ++i)
        if (args[i] == "--exact" && (batch || i != 1)) return true;
    return false;
}

// --sizes takes one resolution: decimal digits only, 1 to the largest. The
// table it then prints is the sizes tests' to check; here, that it is printed.
Expected expectedSizes(const std::vector<std::string>& args) {
    const std::string& dpi = args.size() == 2 ? args[1] : std::string();
    const bool digits = !dpi.empty() && dpi.size() <= 5 &&
                        std::all_of(dpi.begin(), dpi.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digits && std::stoi(dpi) >= 1 && std::stoi(dpi) <= cli::MAX_DPI) {
        cli::Output table;
        cli::printSizes(table, std::stoi(dpi));
        require(table.flush(), "the sizes table is captured");
        return {cli::EXIT_OK, table.captured(), ""};
    }
    return {cli::EXIT_USAGE, "",
            std::string(cli::SIZES_USAGE) + std::to_string(cli::MAX_DPI) + ": stavewise --sizes DPI\n"};
}

Expected expectedRun(const std::vector<std::string>& args) {
    const std::size_t n = args.size();
    if (n >= 1 && args[0] == "--sizes") return expectedSizes(args);
    if (n == 1 && (args[0] == "--help" || args[0] == "-h")) return {cli::EXIT_OK, helpText(), ""};
    if (n == 1 && args[0] == "--list") return {cli::EXIT_OK, listText(), ""};
    if (n >= 1 && args[0] == "--batch") return expectedBatch(args);
    return expectedSingle(args);
}

Expected expectedSingle(const std::vector<std::string>& args) {
    const std::size_t n = args.size();
    if (n < 2) return {cli::EXIT_USAGE, usageText(), ""};

    for (std::size_t r = 0; r < api::KEYWORD_COUNT; ++r) {
        const api::KeywordRow& row = api::KEYWORD_TABLE[r];
        const std::string keyword(row.keyword);
        int mode = -1;  // 0 plain, 1 text only, 2 both
        if (args[0] == keyword) mode = 0;
        if (args[0] == keyword + "_HRT") mode = 1;
        if (args[0] == keyword + "_ALL") mode = 2;
        if (mode < 0) continue;

        if (n < static_cast<std::size_t>(row.minimumArguments))
            return {cli::EXIT_USAGE, "Error in number of " + keyword + " inputs.\n\n", ""};
        int options[2] = {0, 0};
        for (int i = 0; i < row.minimumArguments - 2; ++i) options[i] = atoiClamped(args[2 + static_cast<std::size_t>(i)]);
        if (row.refuse != nullptr) {
            const gs1check::Verdict verdict = row.refuse(args[1], options);
            if (verdict)
                return {verdict.state == gs1check::Verdict::State::Unavailable ? cli::EXIT_NO_GS1_CHECK
                                                                               : cli::EXIT_INVALID_DATA,
                        "", "stavewise: " + keyword + ": " + verdict.reason + "\n"};
        }
        const api::Encoded encoded = row.encode(args[1], options, /*withText=*/true);
        std::string out;
        if (mode != 1) out += encoded.font + "\n";
        if (mode != 0) out += encoded.humanReadableText + "\n";
        return {cli::EXIT_OK, out, ""};
    }

    std::string shown = args[0];
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
    return {cli::EXIT_USAGE, "", "stavewise: unknown barcode type '" + shown + "'; run 'stavewise --help' for the list\n"};
}

// The row keyword ("Code39" for "Code39_ALL"), or nothing.
std::optional<std::string> baseKeyword(const std::string& keyword) {
    for (std::size_t r = 0; r < api::KEYWORD_COUNT; ++r) {
        const std::string base(api::KEYWORD_TABLE[r].keyword);
        if (keyword == base || keyword == base + "_HRT" || keyword == base + "_ALL") return base;
    }
    return std::nullopt;
}

// A rejection's one line: the prefix, then printable ASCII only (other bytes
// of the data are escaped), then the line feed.
void requireRejectionLine(std::string_view line, const std::string& prefix) {
    require(line.substr(0, prefix.size()) == prefix && line.size() > prefix.size() + 1 && line.back() == '\n',
            "a rejection is reported as PREFIX KEYWORD: ...", std::string(line));
    for (char c : line.substr(0, line.size() - 1))
        require(c >= 32 && c < 127, "a rejection line is printable", std::string(line));
}

// A flag that does not count where it stands is hinted at before the run.
std::string withoutLeadingHint(const std::string& err) {
    for (std::string_view flag : {cli::BATCH_FLAG, cli::EXACT_FLAG}) {
        const std::string notFirst = std::string(cli::HINT_PREFIX) + std::string(flag) + std::string(cli::HINT_NOT_FIRST);
        if (err.rfind(notFirst, 0) == 0) return err.substr(err.find('\n') + 1);
    }
    return err;
}

// Hints are one printable line each on standard error after a usage mistake,
// and say nothing the oracle has to model: err must be the defined messages
// with at most one such line before them (see above) or after them.
void requireMessagesAndHint(const std::string& err, const std::string& expected) {
    const std::string rest = withoutLeadingHint(err);
    require(rest.compare(0, expected.size(), expected) == 0, "standard error is the defined message", err);
    const std::string_view hint = std::string_view(rest).substr(std::min(expected.size(), rest.size()));
    if (hint.empty()) return;
    require(rest.size() == err.size(), "at most one hint", err);
    require(hint.rfind(cli::HINT_PREFIX, 0) == 0 && hint.find('\n') == hint.size() - 1, "a hint is one line", err);
    for (char c : hint.substr(0, hint.size() - 1)) require(c >= 32 && c < 127, "a hint is printable", err);
}

// rest is the command line after --exact; status, out and err are the run's.
void requireExact(const std::vector<std::string>& rest, int status, const std::string& out, const std::string& runErr) {
    if (misplacedExact(rest)) {
        require(status == cli::EXIT_USAGE && out.empty() &&
                    runErr == "stavewise: --exact must come first, once: stavewise --exact KEYWORD DATA [OPTIONS]\n",
                "a second --exact is an error", runErr);
        return;
    }
    const Expected plain = expectedRun(rest);
    if (status != cli::EXIT_REJECTED) {
        require(status == plain.status, "an accepted --exact run has the status of the run without it");
        require(out == plain.out, "an accepted --exact run prints what the run without it prints", out);
        requireMessagesAndHint(runErr, plain.err);
        return;
    }
    const std::string err = withoutLeadingHint(runErr);
    require(plain.status == cli::EXIT_OK, "only data that would be encoded is rejected");
    const bool batch = rest[0] == "--batch";
    const std::optional<std::string> base = baseKeyword(rest[batch ? 1 : 0]);
    require(base.has_value(), "only a known keyword's data is rejected");
    const std::string keyword = *base;
    if (!batch) {
        require(out.empty(), "a rejected single run prints nothing", out);
        require(err.find('\n') == err.size() - 1, "a rejected single run reports one line", err);
        requireRejectionLine(err, "stavewise: " + keyword + ": ");
        return;
    }
    // Every rejected record is reported by number, in order; the output has the
    // record's output for the others and empty lines for the rejected ones.
    std::vector<std::string> single(rest.begin() + 1, rest.end());
    single.insert(single.begin() + 1, std::string());
    const std::vector<std::string> records = batchRecords();
    std::string expectedOut;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        single[1] = records[i];
        const Expected one = expectedSingle(single);
        const std::string prefix = "stavewise: record " + std::to_string(i + 1) + ": " + keyword + ": ";
        if (err.compare(lineStart, prefix.size(), prefix) == 0) {
            const std::size_t end = err.find('\n', lineStart);
            require(end != std::string::npos, "a rejection line ends", err);
            requireRejectionLine(std::string_view(err).substr(lineStart, end + 1 - lineStart), prefix);
            lineStart = end + 1;
            for (char c : one.out)
                if (c == '\n') expectedOut.push_back('\n');
        } else {
            expectedOut += one.out;
        }
    }
    require(lineStart > 0 && lineStart == err.size(), "standard error holds the rejected records' lines only", err);
    require(out == expectedOut, "accepted records print what they print without --exact, rejected ones empty lines",
            out);
}

// A batch run again with a read buffer of only a few bytes, so that every
// line is longer than it and is carried over from read to read and folded
// (args: the command line after a leading --exact): it prints the same.
void requireSmallChunkSame(const std::vector<std::string>& args, bool exact, int batchInput, std::size_t chunk,
                           int status, const std::string& out, const std::string& err) {
    if (args.size() < 2 || args[0] != "--batch" || (status != cli::EXIT_OK && status != cli::EXIT_REJECTED)) return;
    const std::optional<api::Selection> selection = api::findKeyword(args[1]);
    if (!selection) return;
    int options[2] = {0, 0};
    for (int i = 0; i < api::optionsRead(*selection->row); ++i)
        options[i] = api::parseOption(args[2 + static_cast<std::size_t>(i)]);
    require(lseek(batchInput, 0, SEEK_SET) == 0, "batch input rewinds");
    cli::Output smallOut;
    cli::Output smallErr;
    const int smallStatus = cli::runBatch(*selection, options, batchInput, smallOut, smallErr, cli::Checks{exact, false}, chunk);
    require(smallStatus == status, "a small read buffer changes no status");
    require(smallOut.captured() == out, "a small read buffer changes no output", smallOut.captured());
    // The hint the command may print before the run is no part of it.
    require(smallErr.captured() == withoutLeadingHint(err), "a small read buffer changes no message",
            smallErr.captured());
}

}  // namespace
}  // namespace stavewise::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace stavewise;
    std::vector<std::string> args;
    const std::string input(reinterpret_cast<const char*>(data), size);
    if (!input.empty()) {
        std::size_t begin = 0;
        for (;;) {
            const std::size_t end = input.find('\0', begin);
            args.push_back(input.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
            if (end == std::string::npos) break;
            begin = end + 1;
        }
    }

    // --gs1's verdicts are libzint's, which this oracle does not model; the
    // flag has its table tests (tests/e2e/Gs1Test.cpp).
    if (std::find(args.begin(), args.end(), "--gs1") != args.end()) return 0;
    std::vector<const char*> argv{"stavewise"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    // Batch mode reads the fixed records from an in-memory file, from its start.
    static const int batchInput = [] {
        const int fd = memfd_create("batch-input", 0);
        fuzz::require(fd >= 0 && write(fd, fuzz::BATCH_INPUT.data(), fuzz::BATCH_INPUT.size()) ==
                                     static_cast<ssize_t>(fuzz::BATCH_INPUT.size()),
                      "batch input file");
        return fd;
    }();
    fuzz::require(lseek(batchInput, 0, SEEK_SET) == 0, "batch input rewinds");
    // The small buffer of the second batch run, from 2 bytes up.
    const std::size_t chunk = cli::MIN_READ_CHUNK + size % 15;
    cli::Output out;
    cli::Output err;
    const int status = cli::run(static_cast<int>(args.size() + 1), argv.data(), out, err, batchInput);

    fuzz::require(out.pending() == 0 && err.pending() == 0, "everything printed is flushed");
    if (!args.empty() && args[0] == "--exact") {
        fuzz::require(status == cli::EXIT_OK || status == cli::EXIT_USAGE || status == cli::EXIT_REJECTED ||
                          status == cli::EXIT_INVALID_DATA || status == cli::EXIT_NO_GS1_CHECK,
                      "exit status is 0, 2 or 3, or 6 (5 without libzint) for a two-dimensional keyword's refusal");
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        // --exact --version: the version, as without the flag.
        if (!(rest.size() == 1 && rest[0] == "--version"))
            fuzz::requireExact(rest, status, out.captured(), err.captured());
        fuzz::requireSmallChunkSame(rest, /*exact=*/true, batchInput, chunk, status, out.captured(), err.captured());
        return 0;
    }
    fuzz::require(status == cli::EXIT_OK || status == cli::EXIT_USAGE || status == cli::EXIT_INVALID_DATA ||
                      status == cli::EXIT_NO_GS1_CHECK,
                  "exit status is 0 or 2, or 6 (5 without libzint) for a two-dimensional keyword's refusal");
    if (args.size() == 1 && args[0] == "--version") {
        // The version number comes from the build; its shape is what is fixed.
        const std::string& v = out.captured();
        fuzz::require(status == cli::EXIT_OK && v.rfind("stavewise ", 0) == 0 && v.size() > 11 &&
                          v.find('\n') == v.size() - 1 && err.captured().empty(),
                      "--version prints one line: stavewise and the version", v);
        return 0;
    }
    const fuzz::Expected expected = fuzz::expectedRun(args);
    fuzz::require(status == expected.status, "exit status");
    fuzz::require(out.captured() == expected.out, "standard output is the defined output", out.captured());
    fuzz::requireMessagesAndHint(err.captured(), expected.err);
    fuzz::requireSmallChunkSame(args, /*exact=*/false, batchInput, chunk, status, out.captured(), err.captured());
    return 0;
}
