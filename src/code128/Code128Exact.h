// Code128Exact.h: what the Code 128 symbols would not carry of the data as
// given (stavewise --exact). options are the keyword row's converted options;
// none of these keywords reads one.
#pragma once

#include <string_view>

#include "code128/Code128Common.h"
#include "common/Exact.h"
#include "common/Filter.h"
#include "common/KeptPrefix.h"

namespace stavewise::code128 {

exact::Verdict lossA(std::string_view data, const int* options);
exact::Verdict lossB(std::string_view data, const int* options);
// Also the leading "0" of an odd digit count, which scans as data never given.
exact::Verdict lossC(std::string_view data, const int* options);
// Code-set choices lose nothing: Shift, Code C and Code B only change how the
// same characters are drawn.
exact::Verdict lossAuto(std::string_view data, const int* options);

}  // namespace stavewise::code128

namespace stavewise {

class Code128A;
class Code128B;
class Code128C;
class Code128Auto;

// What batch mode keeps of a line too long to hold (KeptPrefix.h).
constexpr auto keptPrefixOf(const Code128A*) { return keptPrefix(code128::inSetA, code128::MAX_DATA_AB); }
constexpr auto keptPrefixOf(const Code128B*) { return keptPrefix(code128::inSetB, code128::MAX_DATA_AB); }
constexpr auto keptPrefixOf(const Code128C*) { return keptPrefix(isDigit, code128::MAX_DIGITS_C); }
constexpr auto keptPrefixOf(const Code128Auto*) { return keptPrefix(isAscii, code128::MAX_DATA_AB); }

}  // namespace stavewise
