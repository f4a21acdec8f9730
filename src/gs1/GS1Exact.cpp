#include "gs1/GS1Exact.h"

#include <string>

#include "common/AppendBuffer.h"
#include "code128/Code128Common.h"
#include "common/Filter.h"
#include "gs1/GtinCommon.h"
#include "gs1/GS1128Common.h"
#include "gs1/GS1Databar14.h"

namespace stavewise::gs1 {

exact::Verdict lossUccean(std::string_view data, const int*) {
    if (exact::Verdict dropped = exact::firstDropped(data, isAscii)) return dropped;
    if (exact::Verdict cut = exact::tooLong(data.size(), code128::MAX_DATA_AB, exact::Unit::Characters)) return cut;
    // The text keeps, in order, the brackets of every pair and the letters and
    // digits the symbol encodes, so it equals the data exactly when nothing is
    // left out; otherwise the first byte where they part is one left out. The
    // normalised data is not needed; it and the text have their room on the
    // stack, so that no record allocates.
    char normalised[code128::MAX_DATA_AB + NORMALISED_ROOM];
    char textRoom[code128::MAX_DATA_AB + TEXT_ROOM];
    AppendBuffer read(textRoom, sizeof textRoom);
    readElementStrings(data, static_cast<char>(code128::FNC1_MARKER), /*strict=*/false, normalised, read);
    const std::string_view text = read.view();
    if (text == data) return std::nullopt;
    if (text.empty()) return exact::Loss{exact::Loss::Kind::EmptyBrackets};
    std::size_t i = 0;
    while (i < text.size() && i + 1 < data.size() && text[i] == data[i]) ++i;
    exact::Loss loss{exact::Loss::Kind::Dropped};
    loss.position = i;
    loss.byte = static_cast<unsigned char>(data[i]);
    return loss;
}

exact::Verdict lossDataBar14(std::string_view data, const int*) {
    const std::string_view gtin = databar::withoutAiPrefix(data);
    if (exact::Verdict dropped = exact::firstDropped(gtin, isDigit, /*offset=*/data.size() - gtin.size()))
        return dropped;
    // The text is "(01)" and the 14 digits drawn, the last one computed; the
    // buffers on the stack hold the whole symbol.
    AppendBuffer font, text;
    GS1Databar14(std::string(), /*linkageFlag=*/0).append(data, font, text);
    return exact::fixedDigits(gtin, databar::withoutAiPrefix(text.view()), /*endsInCheckDigit=*/true);
}

}  // namespace stavewise::gs1
