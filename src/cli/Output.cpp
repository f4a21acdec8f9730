/*
 * Gathers items in a buffer until flush() writes them to the descriptor or, when that is negative,
 * adds them to a string in memory. The first error number stays set, and later flushes discard
 * their text.
 */
#include "cli/Output.h"

#include <cerrno>
#include <unistd.h>

namespace stavewise::cli {

Output::Output(int fd) : fd_(fd) {}

Output::Output() : fd_(-1) {}

void Output::item(std::string_view text) {
    buffer_.append(text);
    buffer_.push_back('\n');
}

bool Output::flush() {
    if (errorNumber_ != 0) {
        buffer_.clear();
        return false;
    }
    if (fd_ < 0) {
        captured_ += buffer_.view();
        buffer_.clear();
        return true;
    }
    const char* p = buffer_.data();
    std::size_t left = buffer_.size();
    while (left > 0) {
        // write() may take only part of the text, so the loop goes on from there.
        ssize_t n = ::write(fd_, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            errorNumber_ = errno;
            break;
        }
        if (n == 0) {  // a descriptor that accepts nothing would loop forever
            errorNumber_ = EIO;
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    buffer_.clear();
    return errorNumber_ == 0;
}

}  // namespace stavewise::cli
