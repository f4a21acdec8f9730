// Code39Exact.h: what Code 39, Code 39 Full ASCII and Code 93 symbols would not
// carry of the data as given (stavewise --exact). options[0] is the
// check-digit option, which moves Code 93's length limit.
#pragma once

#include <string_view>

#include "code39/Code39Common.h"
#include "common/Exact.h"
#include "common/Filter.h"
#include "common/KeptPrefix.h"

namespace stavewise::code39 {

// "*" is the start/stop character, never data: a "*" given is dropped.
exact::Verdict lossCode39(std::string_view data, const int* options);
exact::Verdict lossFullAscii(std::string_view data, const int* options);
exact::Verdict lossCode93(std::string_view data, const int* options);

}  // namespace stavewise::code39

namespace stavewise {

class Code39;
class Code39ASCII;
class Code93;

// What batch mode keeps of a line too long to hold (KeptPrefix.h).
constexpr auto keptPrefixOf(const Code39*) { return keptPrefix(code39::isSetByte, code39::MAX_DATA); }
constexpr auto keptPrefixOf(const Code39ASCII*) { return keptPrefix(isAscii, code39::MAX_DATA); }
// The longer of its two limits: the check option picks one.
constexpr auto keptPrefixOf(const Code93*) { return keptPrefix(isAscii, code39::CODE93_MAX_DATA); }

}  // namespace stavewise
