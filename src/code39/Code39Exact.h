// Code39Exact.h: what Code 39, Code 39 Full ASCII and Code 93 symbols would not
// carry of the data as given (stavewise --exact). options[0] is the
// check-digit option, which moves Code 93's length limit.
#pragma once

#include <string_view>

#include "common/Exact.h"

namespace stavewise::code39 {

// "*" is the start/stop character, never data: a "*" given is dropped.
exact::Verdict lossCode39(std::string_view data, const int* options);
exact::Verdict lossFullAscii(std::string_view data, const int* options);
exact::Verdict lossCode93(std::string_view data, const int* options);

}  // namespace stavewise::code39
