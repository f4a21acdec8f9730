/*
 * Each function passes its symbology's character set and length limit to one shared loss check.
 */
#include "discrete/DiscreteExact.h"

#include "common/Filter.h"
#include "common/Option.h"
#include "discrete/DiscreteCommon.h"

namespace stavewise::discrete {

exact::Verdict lossCodabar(std::string_view data, const int*) {
    return exact::droppedOrCut(data, inCodabarSet, CODABAR_MAX_CHARACTERS, exact::Unit::Characters);
}

exact::Verdict lossPlessey(std::string_view data, const int* options) {
    // With the check digit on the limit drops from 16 to 15 digits, so a sixteenth data digit is
    // over it.
    return exact::droppedOrCut(data, isDigit, plesseyDataLimit(optionOn(options[0])), exact::Unit::Digits);
}

exact::Verdict lossPostnet(std::string_view data, const int*) {
    return exact::droppedOrCut(data, isDigit, POSTNET_MAX_DIGITS, exact::Unit::Digits);
}

}  // namespace stavewise::discrete
