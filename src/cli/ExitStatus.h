// ExitStatus.h: the command's exit statuses. Scripts test them: 0 only when a
// symbol (or the text asked for) was printed.
#pragma once

namespace stavewise::cli {

inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_IO_ERROR = 1;  // standard output not written, or input not read
inline constexpr int EXIT_USAGE = 2;
inline constexpr int EXIT_REJECTED = 3;  // --exact: a record would not be carried exactly
inline constexpr int EXIT_NOT_GS1 = 4;   // --gs1: a record is not valid GS1
inline constexpr int EXIT_NO_GS1_CHECK = 5;  // --gs1 or a two-dimensional keyword: libzint could not be loaded
inline constexpr int EXIT_INVALID_DATA = 6;  // a two-dimensional keyword: no symbol can be made of a record

}  // namespace stavewise::cli
