// Dispatcher.h: turns an argument vector into printed output and an exit status.
#pragma once

#include <optional>
#include <string_view>

#include "cli/KeywordTable.h"
#include "cli/Output.h"

namespace stavewise::cli {

enum class OutputMode { Plain, HumanReadable, Both };

inline constexpr std::string_view SUFFIX_HRT = "_HRT";
inline constexpr std::string_view SUFFIX_ALL = "_ALL";

struct Selection {
    const KeywordRow* row;
    OutputMode mode;
};

// Exit statuses. Scripts test them: 0 only when a symbol was printed.
inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_IO_ERROR = 1;  // standard output not written, or input not read
inline constexpr int EXIT_USAGE = 2;
inline constexpr int EXIT_REJECTED = 3;  // --exact: a record would not be carried exactly

// Finds K, K + "_HRT" or K + "_ALL" by exact, case-sensitive comparison.
std::optional<Selection> findKeyword(std::string_view argument);

// atoi's reading of an option (leading white space, optional sign, digits up to
// the first other character, 0 without digits), saturated to the int range
// instead of being undefined outside it.
int parseOption(const char* text);

constexpr bool printsText(OutputMode mode) { return mode != OutputMode::Plain; }

// Prints the items the output mode asks for.
void printEncoded(Output& out, OutputMode mode, const Encoded& encoded);

// The whole command. argv[0] is the program name; batch mode reads inputFd.
int run(int argc, const char* const* argv, Output& out, Output& err, int inputFd = 0);

}  // namespace stavewise::cli
