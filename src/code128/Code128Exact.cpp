#include "code128/Code128Exact.h"

#include "code128/Code128Common.h"
#include "common/Filter.h"

namespace stavewise::code128 {

exact::Verdict lossA(std::string_view data, const int*) {
    if (exact::Verdict dropped = exact::firstDropped(data, inSetA)) return dropped;
    return exact::tooLong(data.size(), MAX_DATA_AB, exact::Unit::Characters);
}

exact::Verdict lossB(std::string_view data, const int*) {
    if (exact::Verdict dropped = exact::firstDropped(data, inSetB)) return dropped;
    return exact::tooLong(data.size(), MAX_DATA_AB, exact::Unit::Characters);
}

exact::Verdict lossC(std::string_view data, const int*) {
    if (exact::Verdict dropped = exact::firstDropped(data, isDigit)) return dropped;
    if (exact::Verdict cut = exact::tooLong(data.size(), MAX_DIGITS_C, exact::Unit::Digits)) return cut;
    return exact::oddDigits(data.size(), /*withCheckDigit=*/false);
}

exact::Verdict lossAuto(std::string_view data, const int*) {
    if (exact::Verdict dropped = exact::firstDropped(data, isAscii)) return dropped;
    return exact::tooLong(data.size(), MAX_DATA_AB, exact::Unit::Characters);
}

}  // namespace stavewise::code128
