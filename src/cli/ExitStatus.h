// ExitStatus.h: the command's exit statuses. Scripts test them: 0 only when a
// symbol (or the text asked for) was printed.
#pragma once

namespace stavewise::cli {

inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_IO_ERROR = 1;  // standard output not written, or input not read
inline constexpr int EXIT_USAGE = 2;
inline constexpr int EXIT_REJECTED = 3;  // --exact: a record would not be carried exactly

}  // namespace stavewise::cli
