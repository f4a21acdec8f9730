/*
 * String forms of the UPC-E conversions, plus the out-of-line digit fitting.
 */
#include "eanupc/EanUpcCommon.h"

namespace stavewise::eanupc {

void fitOtherDigits(std::string_view data, std::size_t count, char* out) { fitDigitsTo(data, count, out); }

std::string expandUpce(std::string_view sixDigits) {
    // Reads six bytes without looking at the view's length, so the caller must supply them.
    const Number u = expandUpce(loadNumber<6>(sixDigits.data()));
    // Room for two whole-word stores, cut to the eleven digits afterwards.
    std::string out(16, '0');
    storeWord(out.data(), u.lo);
    storeWord(out.data() + 8, u.hi);
    out.resize(11);
    return out;
}

std::string compressUpca(std::string_view elevenDigits) {
    const Number z = compressUpca(loadNumber<11>(elevenDigits.data()));
    // One whole-word store needs eight bytes; the last is no digit and is cut.
    std::string out(8, '0');
    storeWord(out.data(), z.lo);
    out.resize(7);
    return out;
}

}  // namespace stavewise::eanupc
