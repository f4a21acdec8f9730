#include "cli/Dispatcher.h"

#include <climits>
#include <cstring>
#include <string>

#include "cli/Messages.h"

namespace stavewise::cli {

namespace {

constexpr std::string_view SUFFIX_HRT = "_HRT";
constexpr std::string_view SUFFIX_ALL = "_ALL";

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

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
        return EXIT_WRITE_ERROR;
    }
    return status;
}

}  // namespace

std::optional<Selection> findKeyword(std::string_view argument) {
    for (std::size_t i = 0; i < KEYWORD_COUNT; ++i) {
        const KeywordRow& row = KEYWORD_TABLE[i];
        if (argument.substr(0, row.keyword.size()) != row.keyword) continue;
        std::string_view suffix = argument.substr(row.keyword.size());
        if (suffix.empty()) return Selection{&row, OutputMode::Plain};
        if (suffix == SUFFIX_HRT) return Selection{&row, OutputMode::HumanReadable};
        if (suffix == SUFFIX_ALL) return Selection{&row, OutputMode::Both};
    }
    return std::nullopt;
}

int parseOption(const char* text) {
    const char* p = text;
    while (isSpace(*p)) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = (*p++ == '-');
    long long value = 0;  // saturates below, so it never needs more than 64 bits
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

void printEncoded(Output& out, OutputMode mode, const Encoded& encoded) {
    if (mode != OutputMode::HumanReadable) out.item(encoded.font);
    if (mode != OutputMode::Plain) {
        if (mode == OutputMode::Both) out.flush();
        out.item(encoded.humanReadableText);
    }
}

int run(int argc, const char* const* argv, Output& out, Output& err) {
    const int n = argc - 1;
    if (n == 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        printUsage(out);
        return finish(out, err, EXIT_OK);
    }
    if (n < 2) {
        printUsage(out);
        return finish(out, err, EXIT_USAGE);
    }

    std::optional<Selection> selection = findKeyword(argv[1]);
    if (!selection) {
        reportLine(err, UNKNOWN_KEYWORD_PREFIX, printable(argv[1]), UNKNOWN_KEYWORD_SUFFIX);
        return finish(out, err, EXIT_USAGE);
    }
    const KeywordRow& row = *selection->row;
    if (n < row.minimumArguments) {
        std::string message;
        message.append(ARGUMENT_COUNT_PREFIX).append(row.keyword).append(ARGUMENT_COUNT_SUFFIX);
        out.item(message);
        return finish(out, err, EXIT_USAGE);
    }

    int options[2] = {0, 0};
    for (int i = 0; i < optionsRead(row); ++i) options[i] = parseOption(argv[3 + i]);
    printEncoded(out, selection->mode, row.encode(argv[2], options));
    return finish(out, err, EXIT_OK);
}

}  // namespace stavewise::cli
