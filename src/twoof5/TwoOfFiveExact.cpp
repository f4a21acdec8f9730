#include "twoof5/TwoOfFiveExact.h"

#include <string>

#include "common/Filter.h"
#include "common/Option.h"
#include "twoof5/Industrial2of5.h"
#include "twoof5/TwoOfFiveCommon.h"

namespace stavewise::twoof5 {

exact::Verdict lossInterleaved(std::string_view data, const int* options) {
    if (exact::Verdict loss = exact::droppedOrCut(data, isDigit, MAX_DIGITS, exact::Unit::Digits)) return loss;
    return exact::oddDigits(data.size(), optionOn(options[0]));
}

// The check digit takes the last of the places when it is on; the encoder's
// text (the digits kept and the check digit) says how many the data has.
exact::Verdict lossIndustrial(std::string_view data, const int* options) {
    if (exact::Verdict dropped = exact::firstDropped(data, isDigit)) return dropped;
    Industrial2of5 industrial{std::string(data), options[0]};
    industrial.encode();
    const std::size_t carried = industrial.getHumanReadableText().size() - (optionOn(options[0]) ? 1 : 0);
    return exact::tooLong(data.size(), carried, exact::Unit::Digits);
}

}  // namespace stavewise::twoof5
