// Code128Exact.h: what the Code 128 symbols would not carry of the data as
// given (stavewise --exact). options are the keyword row's converted options;
// none of these keywords reads one.
#pragma once

#include <string_view>

#include "common/Exact.h"

namespace stavewise::code128 {

exact::Verdict lossA(std::string_view data, const int* options);
exact::Verdict lossB(std::string_view data, const int* options);
// Also the leading "0" of an odd digit count, which scans as data never given.
exact::Verdict lossC(std::string_view data, const int* options);
// Code-set choices lose nothing: Shift, Code C and Code B only change how the
// same characters are drawn.
exact::Verdict lossAuto(std::string_view data, const int* options);

}  // namespace stavewise::code128
