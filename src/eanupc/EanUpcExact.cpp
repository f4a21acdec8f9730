#include "eanupc/EanUpcExact.h"

#include <string>

#include "common/AppendBuffer.h"
#include "common/Filter.h"
#include "eanupc/EAN13.h"
#include "eanupc/EAN8.h"
#include "eanupc/EXT2.h"
#include "eanupc/EXT5.h"
#include "eanupc/UPCA.h"
#include "eanupc/UPCE.h"

namespace stavewise::eanupc {

namespace {

// Each encoder's text is the number it draws: its fitted digits, then the check
// digit it computed (UPC-E: the number system, the canonical six digits, the
// check digit). Comparing the data with it uses the encoder's own fitting,
// compression and check digit rules. The text is written to buffers on the
// stack, which hold any symbol of the family: batch mode checks every record
// and allocates for none.
struct Carried {
    AppendBuffer font;
    AppendBuffer text;
};

template <class Encoder, class... Options>
std::string_view carriedText(Carried& carried, std::string_view data, Options... options) {
    Encoder(std::string(), options...).append(data, carried.font, carried.text);
    return carried.text.view();
}

template <class Encoder>
exact::Verdict checkedNumber(std::string_view data) {
    if (exact::Verdict dropped = exact::firstDropped(data, isDigit)) return dropped;
    Carried carried;
    return exact::fixedDigits(data, carriedText<Encoder>(carried, data, /*extendedStyle=*/0),
                              /*endsInCheckDigit=*/true);
}

template <class Encoder>
exact::Verdict addOn(std::string_view data) {
    if (exact::Verdict dropped = exact::firstDropped(data, isDigit)) return dropped;
    Carried carried;
    return exact::fixedDigits(data, carriedText<Encoder>(carried, data), /*endsInCheckDigit=*/false);
}

}  // namespace

exact::Verdict lossEan13(std::string_view data, const int*) { return checkedNumber<EAN13>(data); }

exact::Verdict lossUpca(std::string_view data, const int*) { return checkedNumber<UPCA>(data); }

exact::Verdict lossEan8(std::string_view data, const int*) { return checkedNumber<EAN8>(data); }

exact::Verdict lossUpce(std::string_view data, const int*) {
    if (exact::Verdict dropped = exact::firstDropped(data, isDigit)) return dropped;
    // The number-system digit is always 0 and not part of the data.
    Carried carried;
    return exact::fixedDigits(data, carriedText<UPCE>(carried, data, /*extendedStyle=*/0).substr(1),
                              /*endsInCheckDigit=*/true);
}

exact::Verdict lossExt2(std::string_view data, const int*) { return addOn<EXT2>(data); }

exact::Verdict lossExt5(std::string_view data, const int*) { return addOn<EXT5>(data); }

}  // namespace stavewise::eanupc
