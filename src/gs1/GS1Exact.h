// GS1Exact.h: what the GS1-128 and DataBar-14 symbols would not carry of the
// data as given (stavewise --exact). options[0] is UCCEAN's strict flag, which
// moves only FNC1 separators and so changes nothing here.
#pragma once

#include <string_view>

#include "common/Exact.h"

namespace stavewise::gs1 {

// The brackets of the AI notation are not data: they become FNC1 separators
// and the text. Everything else the notation leaves out is lost: bytes before
// the first "(", characters other than letters and digits, a "(" without its
// ")", and all of the data after empty brackets. Data without brackets is
// carried whole.
exact::Verdict lossUccean(std::string_view data, const int* options);
// A GTIN: 13 digits, or 14 ending in their check digit, optionally after
// "(01)", the form the text shows.
exact::Verdict lossDataBar14(std::string_view data, const int* options);

}  // namespace stavewise::gs1
