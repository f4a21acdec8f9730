// GS1Exact.h: what the GS1-128 and DataBar-14 symbols would not carry of the
// data as given (stavewise --exact). options[0] is UCCEAN's strict flag, which
// moves only FNC1 separators and so changes nothing here.
#pragma once

#include <string_view>

#include "code128/Code128Common.h"
#include "common/Exact.h"
#include "common/Filter.h"
#include "common/KeptPrefix.h"
#include "gs1/GtinCommon.h"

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

namespace stavewise {

class UCCEAN;
class GS1Databar14;

// What batch mode keeps of a line too long to hold (KeptPrefix.h).
constexpr auto keptPrefixOf(const UCCEAN*) { return keptPrefix(isAscii, code128::MAX_DATA_AB); }
// The GTIN and its check digit, after a "(01)" the data may begin with, read as it is.
constexpr auto keptPrefixOf(const GS1Databar14*) {
    return keptPrefix(isDigit, gs1::databar::GTIN_BODY + 1, gs1::databar::AI_PREFIX.size());
}

}  // namespace stavewise
