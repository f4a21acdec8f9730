// TwoOfFiveExact.h: what the two-of-five symbols would not carry of the data as
// given (stavewise --exact). options[0] is the check-digit option; ITF-14's
// bearer-bar option changes nothing here.
#pragma once

#include <string_view>

#include "common/Exact.h"
#include "common/Filter.h"
#include "common/KeptPrefix.h"
#include "twoof5/TwoOfFiveCommon.h"

namespace stavewise::twoof5 {

// I2of5 and ITF14. Also the leading "0" that makes an odd count of digits
// drawn (data and check digit) even, which scans as a digit never given. Any
// count is carried as given, also an ITF-14 one other than 13 or 14.
exact::Verdict lossInterleaved(std::string_view data, const int* options);
exact::Verdict lossIndustrial(std::string_view data, const int* options);

}  // namespace stavewise::twoof5

namespace stavewise {

class I2of5;
class ITF14;
class Industrial2of5;

// What batch mode keeps of a line too long to hold (KeptPrefix.h).
constexpr auto keptPrefixOf(const I2of5*) { return keptPrefix(isDigit, twoof5::MAX_DIGITS); }
constexpr auto keptPrefixOf(const ITF14*) { return keptPrefix(isDigit, twoof5::MAX_DIGITS); }
constexpr auto keptPrefixOf(const Industrial2of5*) { return keptPrefix(isDigit, twoof5::MAX_DIGITS); }

}  // namespace stavewise
