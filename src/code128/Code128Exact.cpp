/*
 * Checks raw data against the byte filter and length limit of each symbol kind, returning a
 * verdict on what would be lost.
 */
#include "code128/Code128Exact.h"

#include "code128/Code128Common.h"
#include "common/Filter.h"

namespace stavewise::code128 {

exact::Verdict lossA(std::string_view data, const int*) {
    return exact::droppedOrCut(data, inSetA, MAX_DATA_AB, exact::Unit::Characters);
}

exact::Verdict lossB(std::string_view data, const int*) {
    return exact::droppedOrCut(data, inSetB, MAX_DATA_AB, exact::Unit::Characters);
}

exact::Verdict lossC(std::string_view data, const int*) {
    if (exact::Verdict loss = exact::droppedOrCut(data, isDigit, MAX_DIGITS_C, exact::Unit::Digits)) return loss;
    // With nothing dropped or cut, data.size() is the digit count: "123" arrives here as 3.
    return exact::oddDigits(data.size(), /*withCheckDigit=*/false);
}

// Control characters count as kept, since the set B walk draws them after Shift.
exact::Verdict lossAuto(std::string_view data, const int*) {
    return exact::droppedOrCut(data, isAscii, MAX_DATA_AB, exact::Unit::Characters);
}

}  // namespace stavewise::code128
