#include "twoof5/TwoOfFiveExact.h"

#include "common/Filter.h"
#include "common/Option.h"
#include "twoof5/TwoOfFiveCommon.h"

namespace stavewise::twoof5 {

exact::Verdict lossInterleaved(std::string_view data, const int* options) {
    if (exact::Verdict loss = exact::droppedOrCut(data, isDigit, MAX_DIGITS, exact::Unit::Digits)) return loss;
    return exact::oddDigits(data.size(), optionOn(options[0]));
}

exact::Verdict lossIndustrial(std::string_view data, const int* options) {
    return exact::droppedOrCut(data, isDigit, industrialDataLimit(optionOn(options[0])), exact::Unit::Digits);
}

}  // namespace stavewise::twoof5
