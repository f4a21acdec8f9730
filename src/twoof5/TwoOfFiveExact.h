// TwoOfFiveExact.h: what the two-of-five symbols would not carry of the data as
// given (stavewise --exact). options[0] is the check-digit option; ITF-14's
// bearer-bar option changes nothing here.
#pragma once

#include <string_view>

#include "common/Exact.h"

namespace stavewise::twoof5 {

// I2of5 and ITF14. Also the leading "0" that makes an odd count of digits
// drawn (data and check digit) even, which scans as a digit never given. Any
// count is carried as given, also an ITF-14 one other than 13 or 14.
exact::Verdict lossInterleaved(std::string_view data, const int* options);
exact::Verdict lossIndustrial(std::string_view data, const int* options);

}  // namespace stavewise::twoof5
