// Output.h: the one place that writes the program's output. Items are buffered
// and written by flush(); a failed write is remembered so that the exit status
// can say so instead of claiming success.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/AppendBuffer.h"

namespace stavewise::cli {

class Output {
public:
    // Writes to a file descriptor (1 for standard output, 2 for standard error).
    explicit Output(int fd);
    // Keeps everything written in memory, for tests and fuzzing.
    Output();

    // Appends one printed item and its line feed.
    void item(std::string_view text);
    // Writes what is buffered; false once any write has failed.
    bool flush();

    // What is buffered, for batch mode to encode records straight into; what it
    // adds must end in a line feed like every item.
    AppendBuffer& buffer() { return buffer_; }

    bool failed() const { return errorNumber_ != 0; }
    int errorNumber() const { return errorNumber_; }
    std::size_t pending() const { return buffer_.size(); }
    const std::string& captured() const { return captured_; }

private:
    int fd_;
    AppendBuffer buffer_;
    std::string captured_;
    int errorNumber_ = 0;
};

}  // namespace stavewise::cli
