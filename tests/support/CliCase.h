// CliCase.h: a command line and exactly what it must print, for table-driven
// end-to-end tests.
#pragma once

#include <string>
#include <vector>

namespace stavewise::test {

struct CliCase {
    std::vector<std::string> args;
    std::string out;
    int status = 0;
    std::string err = {};
};

// Runs every case: stdout and stderr byte for byte, the exit status.
void expectCli(const std::vector<CliCase>& cases);

// "Error in number of KEYWORD inputs." and its empty line, status 2, where
// KEYWORD is args[0] without its suffix; on standard error the hint naming the
// keyword's one option, labelled as in the usage text.
void expectArgumentCountError(const std::vector<std::string>& args, const std::string& option);

std::string describe(const std::vector<std::string>& args);

}  // namespace stavewise::test
