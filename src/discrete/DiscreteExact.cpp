#include "discrete/DiscreteExact.h"

#include <string>

#include "common/Filter.h"
#include "common/Option.h"
#include "discrete/Codabar.h"
#include "discrete/ModifiedPlessy.h"
#include "discrete/POSTNET.h"

namespace stavewise::discrete {

// These encoders' texts are the characters kept plus the check digit they add,
// so the text tells how much data the symbol carries; the limits (which move
// with the check digit) are not restated here.

exact::Verdict lossCodabar(std::string_view data, const int*) {
    Codabar codabar{std::string(data)};
    const auto inSet = [&codabar](unsigned char c) { return codabar.getCodeCodabarValue(static_cast<char>(c)) != -1; };
    if (exact::Verdict dropped = exact::firstDropped(data, inSet)) return dropped;
    codabar.encode();
    return exact::tooLong(data.size(), codabar.getHumanReadableText().size(), exact::Unit::Characters);
}

exact::Verdict lossPlessey(std::string_view data, const int* options) {
    if (exact::Verdict dropped = exact::firstDropped(data, isDigit)) return dropped;
    ModifiedPlessy plessey{std::string(data), options[0]};
    plessey.encode();
    const std::size_t carried = plessey.getHumanReadableText().size() - (optionOn(options[0]) ? 1 : 0);
    return exact::tooLong(data.size(), carried, exact::Unit::Digits);
}

exact::Verdict lossPostnet(std::string_view data, const int*) {
    if (exact::Verdict dropped = exact::firstDropped(data, isDigit)) return dropped;
    POSTNET postnet{std::string(data)};
    postnet.encode();
    return exact::tooLong(data.size(), postnet.getHumanReadableText().size() - 1, exact::Unit::Digits);
}

}  // namespace stavewise::discrete
