// DiscreteExact.h: what Codabar, Modified Plessey and POSTNET symbols would not
// carry of the data as given (stavewise --exact). options[0] is Modified
// Plessey's check-digit option.
#pragma once

#include <string_view>

#include "common/Exact.h"
#include "common/Filter.h"
#include "common/KeptPrefix.h"
#include "discrete/DiscreteCommon.h"

namespace stavewise::discrete {

// Codabar data without start/stop letters is carried as given; only what the
// set lacks (lower-case "a"-"d" included) and what is cut count.
exact::Verdict lossCodabar(std::string_view data, const int* options);
exact::Verdict lossPlessey(std::string_view data, const int* options);
// Any count up to 11 is carried as given, also one other than 5, 9 or 11.
exact::Verdict lossPostnet(std::string_view data, const int* options);

}  // namespace stavewise::discrete

namespace stavewise {

class Codabar;
class ModifiedPlessy;
class POSTNET;

// What batch mode keeps of a line too long to hold (KeptPrefix.h).
constexpr auto keptPrefixOf(const Codabar*) {
    return keptPrefix(discrete::inCodabarSet, discrete::CODABAR_MAX_CHARACTERS);
}
constexpr auto keptPrefixOf(const ModifiedPlessy*) { return keptPrefix(isDigit, discrete::PLESSEY_MAX_DIGITS); }
constexpr auto keptPrefixOf(const POSTNET*) { return keptPrefix(isDigit, discrete::POSTNET_MAX_DIGITS); }

}  // namespace stavewise
