#include "cli/Dispatcher.h"

#include <cstring>
#include <string>

#include "cli/Batch.h"
#include "cli/Exact.h"
#include "cli/Hints.h"
#include "cli/Messages.h"
#include "cli/Sizes.h"
#include "stavewise/version.h"

namespace stavewise::cli {

using api::KeywordRow;
using api::OutputMode;
using api::Selection;

namespace {

void printUsage(Output& out) {
    out.item(USAGE_GENERAL);
    out.flush();
    out.item(USAGE_EXAMPLE);
    out.flush();
    out.item(USAGE_HRT);
    out.flush();
    out.item(USAGE_ALL);
    out.flush();
}

// --help: the usage text, then the command's own flags.
void printHelp(Output& out) {
    printUsage(out);
    out.item(HELP_LIBZINT_HEADING);
    for (std::size_t i = api::FITTING_KEYWORD_COUNT; i < api::LINEAR_KEYWORD_COUNT; ++i) {
        const KeywordRow& row = api::KEYWORD_TABLE[i];
        std::string line = std::string(SYNOPSIS_PREFIX).append(row.keyword).append(" <BarcodeData>");
        const std::string usage = api::optionUsage(row);
        if (!usage.empty()) line.append(" ").append(usage);
        out.item(line);
    }
    out.item("");
    out.item(HELP_HEADING);
    for (const FlagHelp& row : FLAG_HELP) {
        out.item(synopsis(row.flag));
        out.item(std::string(HELP_INDENT) + std::string(row.meaning));
    }
    out.item(HELP_MATRIX_HEADING);
    for (std::size_t i = api::LINEAR_KEYWORD_COUNT; i < api::KEYWORD_COUNT; ++i) {
        const KeywordRow& row = api::KEYWORD_TABLE[i];
        out.item(std::string(PROGRAM_NAME) + " " + std::string(row.keyword) + " <BarcodeData> " + api::optionUsage(row));
    }
    out.item(std::string(HELP_INDENT) + std::string(HELP_MATRIX_NOTE));
    out.flush();
}

// A keyword may hold any bytes; control characters are shown as "?" so that the
// message stays one line on a terminal.
std::string printable(std::string_view text) {
    std::string shown(text);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
    return shown;
}

void reportLine(Output& err, std::string_view prefix, std::string_view detail, std::string_view suffix = {}) {
    std::string line;
    line.append(prefix).append(detail).append(suffix);
    err.item(line);
    err.flush();
}

// A hint follows what standard output says, so a terminal shows them in order.
void hint(Output& out, Output& err, std::string_view line) {
    if (line.empty()) return;
    out.flush();
    reportLine(err, line, {});
}

// Status of a run that printed normally: a lost write is a failure.
int finish(Output& out, Output& err, int status) {
    if (!out.flush() || out.failed()) {
        reportLine(err, WRITE_ERROR_PREFIX, std::strerror(out.errorNumber()));
        return EXIT_IO_ERROR;
    }
    return status;
}

}  // namespace

void printEncoded(Output& out, OutputMode mode, const api::Encoded& encoded) {
    if (mode != OutputMode::HumanReadable) out.item(encoded.font);
    if (mode != OutputMode::Plain) {
        if (mode == OutputMode::Both) out.flush();
        out.item(encoded.humanReadableText);
    }
}

namespace {

void printList(Output& out) {
    for (std::size_t i = 0; i < api::KEYWORD_COUNT; ++i) {
        const KeywordRow& row = api::KEYWORD_TABLE[i];
        std::string line(row.keyword);
        const std::string usage = api::optionUsage(row);
        if (!usage.empty()) line.append(" ").append(usage);
        out.item(line);
    }
}

// The keyword checks of a single run, shared with batch mode so that both fail
// alike. argCount is the argument count a single run would have.
std::optional<Selection> checkKeyword(std::string_view keyword, int argCount, bool batch, Output& out,
                                      Output& err) {
    const std::optional<Selection> selection = api::findKeyword(keyword);
    if (!selection) {
        reportLine(err, UNKNOWN_KEYWORD_PREFIX, printable(keyword), UNKNOWN_KEYWORD_SUFFIX);
        hint(out, err, unknownKeywordHint(keyword));
        return std::nullopt;
    }
    if (argCount < selection->row->minimumArguments) {
        std::string message;
        message.append(ARGUMENT_COUNT_PREFIX).append(selection->row->keyword).append(ARGUMENT_COUNT_SUFFIX);
        out.item(message);
        hint(out, err, argumentsHint(*selection->row, batch));
        return std::nullopt;
    }
    return selection;
}

// Too few arguments for anything but the usage text: what was missing.
std::string shortHint(Checks checks, bool batch, int n, std::string_view first) {
    if (batch) return flagArgumentsHint(BATCH_FLAG);
    if (n == 0) return checks.any() ? flagArgumentsHint(checks.exact ? EXACT_FLAG : GS1_FLAG) : std::string();
    const std::optional<Selection> selection = api::findKeyword(first);
    return selection ? argumentsHint(*selection->row, /*batch=*/false) : std::string();
}

bool isCheckFlag(std::string_view argument) { return argument == EXACT_FLAG || argument == GS1_FLAG; }

// --exact and --gs1 are read only as the first arguments, in either order.
// After a leading one, either again would be read as a keyword or an option
// and the user would believe in a guard that is not there, so it is an error;
// the data argument of a single run is never looked at, since any bytes are
// data. Without a leading one nothing is looked for: surplus arguments have
// always been ignored and scripts may pass them. Returns the flag found, or
// an empty view.
std::string_view misplacedCheck(int argc, const char* const* argv, bool batch) {
    for (int i = 1; i < argc; ++i)
        if ((batch || i != 2) && isCheckFlag(argv[i])) return argv[i];
    return {};
}

// "--gs1 checks the GS1 keywords only: UCCEAN, ..." for a keyword it cannot check.
void reportNotChecked(Output& err) {
    std::string keywords;
    for (std::size_t i = 0; i < api::KEYWORD_COUNT; ++i) {
        if (api::KEYWORD_TABLE[i].gs1 == nullptr) continue;
        if (!keywords.empty()) keywords.append(", ");
        keywords.append(api::KEYWORD_TABLE[i].keyword);
    }
    reportLine(err, GS1_NOT_CHECKED, keywords);
}

}  // namespace

int run(int argc, const char* const* argv, Output& out, Output& err, int inputFd) {
    // "--exact REST..." and "--gs1 REST..." run REST with the guard, and
    // "--exact --gs1 REST..." (or the other way round) with both; argv[0] is
    // not read.
    Checks checks;
    std::string_view twice;
    while (argc > 1 && isCheckFlag(argv[1]) && twice.empty()) {
        bool& seen = argv[1] == EXACT_FLAG ? checks.exact : checks.gs1;
        if (seen) twice = argv[1];
        seen = true;
        --argc;
        ++argv;
    }
    const std::string_view misplaced =
        !twice.empty() ? twice
        : checks.any() ? misplacedCheck(argc, argv, /*batch=*/argc > 1 && argv[1] == BATCH_FLAG)
                       : std::string_view();
    if (!misplaced.empty()) {
        reportLine(err, CHECK_MISPLACED_PREFIX, misplaced, std::string(CHECK_MISPLACED_SUFFIX) + synopsis(misplaced));
        return finish(out, err, EXIT_USAGE);
    }
    const int n = argc - 1;
    const std::string_view first = n >= 1 ? argv[1] : "";
    if (n == 1 && (first == HELP_FLAG || first == HELP_SHORT_FLAG)) {
        printHelp(out);
        return finish(out, err, EXIT_OK);
    }
    if (n == 1 && first == VERSION_FLAG) {
        out.item(std::string(PROGRAM_NAME) + " " + STAVEWISE_VERSION_STRING);
        return finish(out, err, EXIT_OK);
    }
    if (n == 1 && first == LIST_FLAG) {
        printList(out);
        return finish(out, err, EXIT_OK);
    }
    if (first == SIZES_FLAG) {
        const std::optional<int> dpi = n == 2 ? parseDpi(argv[2]) : std::nullopt;
        if (!dpi) {
            reportLine(err, SIZES_USAGE, std::to_string(MAX_DPI) + ": " + synopsis(SIZES_FLAG));
            return finish(out, err, EXIT_USAGE);
        }
        printSizes(out, *dpi);
        return finish(out, err, EXIT_OK);
    }
    // "--batch KEYWORD OPTIONS..." stands for "KEYWORD RECORD OPTIONS..." per
    // record, so the options sit at the same argument positions.
    const bool batch = n >= 1 && first == BATCH_FLAG;
    if (n < 2) {
        printUsage(out);
        hint(out, err, shortHint(checks, batch, n, first));
        return finish(out, err, EXIT_USAGE);
    }

    const std::optional<Selection> selection = checkKeyword(argv[batch ? 2 : 1], n, batch, out, err);
    if (!selection) return finish(out, err, EXIT_USAGE);
    hint(out, err, misplacedFlagHint(argc, argv));
    const KeywordRow& row = *selection->row;
    for (const std::string& line : argumentHints(row, argc, argv, batch)) hint(out, err, line);

    if (checks.gs1 && row.gs1 == nullptr) {
        reportNotChecked(err);
        return finish(out, err, EXIT_USAGE);
    }

    int options[2] = {0, 0};
    for (int i = 0; i < optionsRead(row); ++i) options[i] = api::parseOption(argv[3 + i]);
    if (batch) return runBatch(*selection, options, inputFd, out, err, checks);
    // A row that refuses data encodes nothing of what it refuses, --gs1's
    // check among it: its symbol is made first, once, and the checks below
    // run only for the reason of a refusal (an empty font string).
    if (row.refuse != nullptr && !checks.exact) {
        const api::Encoded encoded = row.encode(argv[2], options, api::printsText(selection->mode));
        if (!encoded.font.empty()) {
            printEncoded(out, selection->mode, encoded);
            return finish(out, err, EXIT_OK);
        }
    }
    if (checks.exact && !exactAccepts(row, argv[2], options, err)) return finish(out, err, EXIT_REJECTED);
    if (checks.gs1) {
        if (const int status = gs1Status(row, argv[2], options, err)) return finish(out, err, status);
    }
    if (row.refuse != nullptr) {
        if (const int status = refusalStatus(row, argv[2], options, err)) return finish(out, err, status);
    }
    printEncoded(out, selection->mode, row.encode(argv[2], options, api::printsText(selection->mode)));
    return finish(out, err, EXIT_OK);
}

}  // namespace stavewise::cli
