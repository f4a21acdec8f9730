// Hints.h: the line on standard error that follows a usage error and says what
// to type instead. Each returns an empty string when it has nothing to say.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "api/KeywordTable.h"

namespace stavewise::cli {

// "stavewise --batch KEYWORD [OPTIONS] < RECORDS", from the flag's help row.
std::string synopsis(std::string_view flag);

// What the row's keyword takes: "stavewise: EAN13 takes DATA and 1 option:
// <...>"; in batch mode the data comes from standard input.
std::string argumentsHint(const api::KeywordRow& row, bool batch);

// "stavewise: --batch takes KEYWORD [OPTIONS] < RECORDS".
std::string flagArgumentsHint(std::string_view flag);

// For an argument that is no keyword: the form (K, K_HRT or K_ALL) nearest to
// it when it is near enough to be a slip, or the flag it names when that flag
// cannot stand there.
std::string unknownKeywordHint(std::string_view argument);

// A --batch, --exact or --gs1 among the options, where the command reads it
// as an option or ignores it. argv[1] is the first argument after any leading
// --exact or --gs1; a single run's data is never looked at, since any bytes are data.
std::string misplacedFlagHint(int argc, const char* const* argv);

// What the arguments after the keyword's data (after the keyword in batch
// mode) say about the call, one line each, in argument order: an option read
// from text that is not a plain number, and arguments past those the keyword
// lists. argv as for misplacedFlagHint; empty when the call reads as meant.
std::vector<std::string> argumentHints(const api::KeywordRow& row, int argc, const char* const* argv, bool batch);

}  // namespace stavewise::cli
