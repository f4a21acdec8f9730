#include "cli/Dispatcher.h"

#include <cstring>
#include <string>

#include "cli/Batch.h"
#include "cli/Exact.h"
#include "cli/Messages.h"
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
std::optional<Selection> checkKeyword(std::string_view keyword, int argCount, Output& out, Output& err) {
    const std::optional<Selection> selection = api::findKeyword(keyword);
    if (!selection) {
        reportLine(err, UNKNOWN_KEYWORD_PREFIX, printable(keyword), UNKNOWN_KEYWORD_SUFFIX);
        return std::nullopt;
    }
    if (argCount < selection->row->minimumArguments) {
        std::string message;
        message.append(ARGUMENT_COUNT_PREFIX).append(selection->row->keyword).append(ARGUMENT_COUNT_SUFFIX);
        out.item(message);
        return std::nullopt;
    }
    return selection;
}

// --exact is read only as the first argument. After a leading --exact, a
// second one would be read as a keyword or an option and the user would
// believe in a guard that is not there, so it is an error; the data argument
// of a single run is never looked at, since any bytes are data. Without a
// leading --exact nothing is looked for: surplus arguments have always been
// ignored and scripts may pass them.
bool misplacedExact(int argc, const char* const* argv, bool batch) {
    for (int i = 1; i < argc; ++i)
        if ((batch || i != 2) && argv[i] == EXACT_FLAG) return true;
    return false;
}

}  // namespace

int run(int argc, const char* const* argv, Output& out, Output& err, int inputFd) {
    // "--exact REST..." runs REST with the guard; argv[0] is not read.
    const bool exact = argc > 1 && argv[1] == EXACT_FLAG;
    if (exact) {
        --argc;
        ++argv;
    }
    if (exact && misplacedExact(argc, argv, /*batch=*/argc > 1 && std::string_view(argv[1]) == "--batch")) {
        reportLine(err, EXACT_MISPLACED, {});
        return finish(out, err, EXIT_USAGE);
    }
    const int n = argc - 1;
    const std::string_view first = n >= 1 ? argv[1] : "";
    if (n == 1 && (first == "--help" || first == "-h")) {
        printUsage(out);
        return finish(out, err, EXIT_OK);
    }
    if (n == 1 && first == "--version") {
        out.item(std::string(PROGRAM_NAME) + " " + STAVEWISE_VERSION_STRING);
        return finish(out, err, EXIT_OK);
    }
    if (n == 1 && first == "--list") {
        printList(out);
        return finish(out, err, EXIT_OK);
    }
    // "--batch KEYWORD OPTIONS..." stands for "KEYWORD RECORD OPTIONS..." per
    // record, so the options sit at the same argument positions.
    const bool batch = n >= 1 && first == "--batch";
    if (n < 2) {
        printUsage(out);
        return finish(out, err, EXIT_USAGE);
    }

    const std::optional<Selection> selection = checkKeyword(argv[batch ? 2 : 1], n, out, err);
    if (!selection) return finish(out, err, EXIT_USAGE);
    const KeywordRow& row = *selection->row;

    int options[2] = {0, 0};
    for (int i = 0; i < optionsRead(row); ++i) options[i] = api::parseOption(argv[3 + i]);
    if (batch) return runBatch(*selection, options, inputFd, out, err, exact);
    if (exact && !exactAccepts(row, argv[2], options, err)) return finish(out, err, EXIT_REJECTED);
    printEncoded(out, selection->mode, row.encode(argv[2], options, api::printsText(selection->mode)));
    return finish(out, err, EXIT_OK);
}

}  // namespace stavewise::cli
