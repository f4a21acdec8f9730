// Dispatcher.h: turns an argument vector into printed output and an exit status.
#pragma once

#include "api/KeywordTable.h"
#include "cli/ExitStatus.h"
#include "cli/Output.h"

namespace stavewise::cli {

// Prints the items the output mode asks for.
void printEncoded(Output& out, api::OutputMode mode, const api::Encoded& encoded);

// The whole command. argv[0] is the program name; batch mode reads inputFd.
int run(int argc, const char* const* argv, Output& out, Output& err, int inputFd = 0);

}  // namespace stavewise::cli
