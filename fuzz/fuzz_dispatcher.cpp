// Fuzz target for the dispatcher: the input, split at NUL bytes (which no
// argument can hold), is the argument vector after the program name. The run
// must end with status 0 or 2 (or, for a keyword libzint encodes, a refusal's
// 4, 5 or 6) and print exactly one of the outputs the command
// defines, worked out here independently of the dispatcher's own code. Every
// keyword of the command's table is covered, with --help, --version, --list,
// --sizes and --batch, whose standard input is a fixed set of awkward records. A run
// under --exact must print exactly what the run without it prints, or (status
// 3) reject: nothing for a single run, empty lines in place of each rejected
// record in batch mode, with one printable line per rejection on stderr. A run
// under --gs1 (alone, or with --exact in either order) of a keyword the GS1
// check covers prints what the run without it prints or rejects each record
// the check refuses (status 4, its reason word for word; --exact's refusal
// first, status 3); of any other keyword it is a usage error.
#include <algorithm>
#include <array>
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
#include "cli/ExitStatus.h"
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

// --help: the usage text, the linear keywords libzint encodes with their options,
// then each flag's synopsis and its meaning indented, then the two-dimensional keywords.
std::string helpText() {
    std::string text = usageText();
    text.append(cli::HELP_LIBZINT_HEADING).push_back('\n');
    for (std::size_t r = api::FITTING_KEYWORD_COUNT; r < api::LINEAR_KEYWORD_COUNT; ++r) {
        text.append("stavewise ").append(api::KEYWORD_TABLE[r].keyword).append(" <BarcodeData>");
        const std::string usage = api::optionUsage(api::KEYWORD_TABLE[r]);
        if (!usage.empty()) text.append(" ").append(usage);
        text.push_back('\n');
    }
    text.push_back('\n');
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

// A keyword that refuses data (row.refuse): its statuses, as the command
// gives them, for a refusal.
int refusalStatus(const api::Refusal& refusal) {
    if (refusal.verdict.state == gs1check::Verdict::State::Unavailable) return cli::EXIT_NO_GS1_CHECK;
    return refusal.gs1 ? cli::EXIT_NOT_GS1 : cli::EXIT_INVALID_DATA;
}

const api::KeywordRow* refusingRow(const std::string& keyword) {
    for (std::size_t r = api::FITTING_KEYWORD_COUNT; r < api::KEYWORD_COUNT; ++r) {
        const std::string base(api::KEYWORD_TABLE[r].keyword);
        if (keyword == base || keyword == base + "_HRT" || keyword == base + "_ALL") return &api::KEYWORD_TABLE[r];
    }
    return nullptr;
}

// Each record gives what "KEYWORD RECORD OPTIONS..." gives: the same argument
// count, so a keyword or option-count error is the single run's, printed once.
// A keyword that refuses data goes on past a refused record: its report on
// standard error with the record's number, an empty line for each line it
// would have printed (one alone for a stacked symbol's), an empty line after
// each stacked record, and the smallest refusal status at the end.
Expected expectedBatch(const std::vector<std::string>& args) {
    if (args.size() < 2) return {cli::EXIT_USAGE, usageText(), ""};
    std::vector<std::string> single(args.begin() + 1, args.end());
    single.insert(single.begin() + 1, std::string());
    const api::KeywordRow* refusing = refusingRow(args[1]);
    const bool both = args[1].size() > 4 && args[1].compare(args[1].size() - 4, 4, "_ALL") == 0;
    Expected all{cli::EXIT_OK, "", ""};
    std::size_t number = 0;
    for (const std::string& record : batchRecords()) {
        single[1] = record;
        ++number;
        const Expected one = expectedSingle(single);
        if (refusing != nullptr && one.status != cli::EXIT_USAGE) {
            if (one.status != cli::EXIT_OK) {
                all.err += "stavewise: record " + std::to_string(number) + ": " + one.err.substr(11);
                all.out += refusing->multiLine ? "\n" : both ? "\n\n" : "\n";
                if (all.status == cli::EXIT_OK || one.status < all.status) all.status = one.status;
            } else {
                all.out += one.out + (refusing->multiLine ? "\n" : "");
            }
            continue;
        }
        if (one.status != cli::EXIT_OK) return one;
        all.out += one.out;
    }
    return all;
}

// After the leading --exact and --gs1 (args is the rest), either again is an
// error, named in the message; a single run's data (args[1]) is never a flag.
// Without a leading one the flags are nothing special: surplus arguments, or
// a keyword after --batch.
std::string misplacedCheck(const std::vector<std::string>& args) {
    const bool batch = !args.empty() && args[0] == "--batch";
    for (std::size_t i = 0; i < args.size(); ++i)
        if ((args[i] == "--exact" || args[i] == "--gs1") && (batch || i != 1)) return args[i];
    return {};
}

std::string misplacedMessage(const std::string& flag) {
    return "stavewise: " + flag + " must come first, once: stavewise " + flag + " KEYWORD DATA [OPTIONS]\n";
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
            const api::Refusal refusal = row.refuse(args[1], options);
            if (refusal)
                return {refusalStatus(refusal), "", "stavewise: " + keyword + ": " + refusal.verdict.reason + "\n"};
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

// The hints printed before the run: a flag that does not count where it
// stands, an option that is not a number, arguments past those the keyword
// takes.
bool isLeadingHint(std::string_view line) {
    const auto startsWith = [line](std::string_view a, std::string_view b) {
        return line.substr(0, cli::HINT_PREFIX.size()) == cli::HINT_PREFIX &&
               line.substr(cli::HINT_PREFIX.size(), a.size()) == a &&
               line.substr(cli::HINT_PREFIX.size() + a.size(), b.size()) == b;
    };
    if (startsWith(cli::BATCH_FLAG, cli::HINT_NOT_FIRST) || startsWith(cli::EXACT_FLAG, cli::HINT_NOT_FIRST) ||
        startsWith(cli::GS1_FLAG, cli::HINT_NOT_FIRST) ||
        startsWith(cli::HINT_OPTION_QUOTE, {}))
        return true;
    // "... takes ..., so N more argument(s) ..."
    const std::size_t so = line.find(cli::HINT_SO);
    if (!startsWith({}, {}) || so == std::string_view::npos) return false;
    std::size_t i = so + cli::HINT_SO.size();
    const std::size_t digits = i;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
    return i > digits && line.substr(i, cli::HINT_MORE_ARGUMENT.size()) == cli::HINT_MORE_ARGUMENT;
}

std::string withoutLeadingHint(const std::string& err) {
    std::size_t start = 0;
    while (start < err.size()) {
        const std::size_t end = err.find('\n', start);
        if (end == std::string::npos || !isLeadingHint(std::string_view(err).substr(start, end - start))) break;
        for (char c : std::string_view(err).substr(start, end - start))
            require(c >= 32 && c < 127, "a hint is printable", err);
        start = end + 1;
    }
    return err.substr(start);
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
    if (const std::string flag = misplacedCheck(rest); !flag.empty()) {
        require(status == cli::EXIT_USAGE && out.empty() && runErr == misplacedMessage(flag),
                "a second --exact or --gs1 is an error", runErr);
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

// The options a keyword's run reads: from args[2] on, after the keyword and
// the data of a single run or --batch and the keyword.
std::array<int, 2> readOptions(const api::KeywordRow& row, const std::vector<std::string>& args) {
    std::array<int, 2> options{0, 0};
    for (std::size_t i = 0; i < static_cast<std::size_t>(api::optionsRead(row)); ++i)
        options[i] = atoiClamped(args[2 + i]);
    return options;
}

// rest is the command line after the leading --gs1 (and --exact, when exact).
void requireGs1(const std::vector<std::string>& rest, bool exact, int status, const std::string& out,
                const std::string& runErr) {
    if (const std::string flag = misplacedCheck(rest); !flag.empty()) {
        require(status == cli::EXIT_USAGE && out.empty() && runErr == misplacedMessage(flag),
                "--exact or --gs1 again is an error", runErr);
        return;
    }
    const Expected plain = expectedRun(rest);
    const bool batch = !rest.empty() && rest[0] == "--batch";
    const std::optional<api::Selection> selection =
        rest.size() > (batch ? 1u : 0u) ? api::findKeyword(rest[batch ? 1 : 0]) : std::nullopt;
    // The flag changes nothing where no keyword's data would be encoded.
    if (plain.status != cli::EXIT_OK || !selection || (rest.size() == 1 && rest[0] == "--version")) {
        require(status == plain.status, "--gs1 without data to check keeps the status");
        if (!(rest.size() == 1 && rest[0] == "--version")) {
            require(out == plain.out, "--gs1 without data to check keeps the output", out);
            requireMessagesAndHint(runErr, plain.err);
        }
        return;
    }
    const api::KeywordRow& row = *selection->row;
    const std::string err = withoutLeadingHint(runErr);
    if (row.gs1 == nullptr) {
        require(status == cli::EXIT_USAGE && out.empty() && err.rfind(cli::GS1_NOT_CHECKED, 0) == 0 &&
                    err.find('\n') == err.size() - 1,
                "--gs1 with a keyword it does not check is a usage error", runErr);
        return;
    }
    const std::array<int, 2> options = readOptions(row, rest);
    std::vector<std::string> single(rest.begin() + (batch ? 1 : 0), rest.end());
    if (batch) single.insert(single.begin() + 1, std::string());
    const std::vector<std::string> records = batch ? batchRecords() : std::vector<std::string>{rest[1]};
    std::string expectedOut;
    int expectedStatus = cli::EXIT_OK;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        single[1] = records[i];
        const Expected one = expectedSingle(single);
        const std::string where = batch ? "record " + std::to_string(i + 1) + ": " : std::string();
        const std::string prefix = "stavewise: " + where + std::string(row.keyword) + ": ";
        std::string reason;
        bool refused = false;
        if (exact && row.exact(records[i], options.data())) {
            // --exact's reasons are its own tests' to check; here its place.
            refused = true;
            // --exact's status is the stronger one.
            expectedStatus = cli::EXIT_REJECTED;
            const std::size_t end = err.find('\n', lineStart);
            require(end != std::string::npos, "a rejection line ends", err);
            requireRejectionLine(std::string_view(err).substr(lineStart, end + 1 - lineStart), prefix);
            lineStart = end + 1;
        } else if (const gs1check::Verdict verdict = row.gs1(records[i], options.data())) {
            refused = true;
            require(verdict.state == gs1check::Verdict::State::Invalid, "libzint is there for the GS1 check");
            if (expectedStatus == cli::EXIT_OK) expectedStatus = cli::EXIT_NOT_GS1;
            const std::string line = prefix + verdict.reason + "\n";
            requireRejectionLine(line, prefix);
            require(err.compare(lineStart, line.size(), line) == 0, "the GS1 check's reason, word for word", err);
            lineStart += line.size();
        }
        if (!refused) {
            expectedOut += one.out;
        } else if (batch) {
            for (char c : one.out)
                if (c == '\n') expectedOut.push_back('\n');
        }
    }
    require(status == expectedStatus, "--gs1: the status of the strongest refusal", runErr);
    require(lineStart == err.size(), "standard error holds the refused records' lines only", err);
    require(out == expectedOut, "accepted records print what they print without --gs1, refused ones empty lines",
            out);
}

// A batch run again with a read buffer of only a few bytes, so that every
// line is longer than it and is carried over from read to read and folded
// (args: the command line after a leading --exact): it prints the same.
void requireSmallChunkSame(const std::vector<std::string>& args, cli::Checks checks, int batchInput, std::size_t chunk,
                           int status, const std::string& out, const std::string& err) {
    if (args.size() < 2 || args[0] != "--batch" ||
        (status != cli::EXIT_OK && status != cli::EXIT_REJECTED && status != cli::EXIT_NOT_GS1))
        return;
    const std::optional<api::Selection> selection = api::findKeyword(args[1]);
    if (!selection) return;
    int options[2] = {0, 0};
    for (int i = 0; i < api::optionsRead(*selection->row); ++i)
        options[i] = api::parseOption(args[2 + static_cast<std::size_t>(i)]);
    require(lseek(batchInput, 0, SEEK_SET) == 0, "batch input rewinds");
    cli::Output smallOut;
    cli::Output smallErr;
    const int smallStatus = cli::runBatch(*selection, options, batchInput, smallOut, smallErr, checks, chunk);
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
    // The leading checks, each once; one given twice is the error requireGs1
    // and requireExact expect for a misplaced one.
    cli::Checks checks;
    std::size_t leading = 0;
    while (leading < args.size() && (args[leading] == "--exact" || args[leading] == "--gs1")) {
        bool& seen = args[leading] == "--exact" ? checks.exact : checks.gs1;
        if (seen) break;
        seen = true;
        ++leading;
    }
    if (checks.gs1) {
        fuzz::require(status == cli::EXIT_OK || status == cli::EXIT_USAGE || status == cli::EXIT_REJECTED ||
                          status == cli::EXIT_NOT_GS1,
                      "exit status is 0, 2, 3 or 4");
        // A flag given twice stays in the rest, where it is misplaced.
        const std::vector<std::string> rest(args.begin() + static_cast<std::ptrdiff_t>(leading), args.end());
        fuzz::requireGs1(rest, checks.exact, status, out.captured(), err.captured());
        fuzz::requireSmallChunkSame(rest, checks, batchInput, chunk, status, out.captured(), err.captured());
        return 0;
    }
    if (!args.empty() && args[0] == "--exact") {
        fuzz::require(status == cli::EXIT_OK || status == cli::EXIT_USAGE || status == cli::EXIT_REJECTED ||
                          status == cli::EXIT_NOT_GS1 || status == cli::EXIT_NO_GS1_CHECK ||
                          status == cli::EXIT_INVALID_DATA,
                      "exit status is 0, 2 or 3, or a refusal's 4, 5 or 6");
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        // --exact --version: the version, as without the flag.
        if (!(rest.size() == 1 && rest[0] == "--version"))
            fuzz::requireExact(rest, status, out.captured(), err.captured());
        fuzz::requireSmallChunkSame(rest, cli::Checks{true, false}, batchInput, chunk, status, out.captured(),
                                    err.captured());
        return 0;
    }
    fuzz::require(status == cli::EXIT_OK || status == cli::EXIT_USAGE || status == cli::EXIT_NOT_GS1 ||
                      status == cli::EXIT_NO_GS1_CHECK || status == cli::EXIT_INVALID_DATA,
                  "exit status is 0 or 2, or a refusal's 4, 5 or 6");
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
    fuzz::requireSmallChunkSame(args, cli::Checks{}, batchInput, chunk, status, out.captured(), err.captured());
    return 0;
}
