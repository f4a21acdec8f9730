// Process.h: runs a program with an argv array (no shell, so any byte reaches
// it), feeds standard input and collects standard output, standard error and
// the exit status.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace stavewise::test {

struct ProcessResult {
    std::string out;
    std::string err;
    int status = -1;  // exit status, or 128 + signal number
};

ProcessResult runProcess(const std::vector<std::string>& argv, const std::string& input = {},
                         const std::string& stdoutPath = {});

// Runs the stavewise binary built with the tests.
ProcessResult runStavewise(const std::vector<std::string>& args, const std::string& input = {});

// Runs argv (stavewise and its arguments, as runStavewise would) through the
// peak_memory program at measurer, and returns its peak resident memory in
// KiB; result holds what it printed.
long runMeasured(const std::string& measurer, const std::vector<std::string>& args, const std::string& input,
                 ProcessResult& result);

std::string readFile(const std::string& path);

// unit written `times` times in a row: data at and past length limits.
std::string repeat(const std::string& unit, std::size_t times);

// "C3 AB 41" for the bytes C3 AB 41: readable failure messages for font strings.
std::string hex(const std::string& bytes);
// The bytes of "C3 AB 41".
std::string bytes(const std::string& hexText);

}  // namespace stavewise::test

namespace stavewise::test {

// A running program with its standard input and output as pipes, for tests
// that talk to it a line at a time.
class Coprocess {
public:
    explicit Coprocess(const std::vector<std::string>& argv);
    ~Coprocess();
    Coprocess(const Coprocess&) = delete;
    Coprocess& operator=(const Coprocess&) = delete;

    void write(const std::string& text);
    // Reads until `lines` line feeds have arrived, or fails after timeoutMs.
    std::string readLines(int lines, int timeoutMs = 10000);
    // Closes its input and returns the exit status.
    int finish();

private:
    int pid_ = -1;
    int in_ = -1;
    int out_ = -1;
};

}  // namespace stavewise::test
