/*
 * Filters data to the Codabar set and uses the kept bytes as both symbol and text. encode() goes
 * through append(), which also cuts at the length limit; filterInput() drops bytes but does not
 * cut.
 */
#include "discrete/Codabar.h"

#include <algorithm>
#include <cstddef>

#include "common/AppendBuffer.h"
#include "common/Filter.h"
#include "discrete/DiscreteCommon.h"

namespace stavewise {

Codabar::Codabar(std::string data) : data_(std::move(data)) {}

std::string Codabar::encode() {
    return encodeThroughAppend(*this, data_, humanReadableText_);
}

// The symbol is the filtered data, and so is the text.
void Codabar::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    // Filtering writes straight into font's spare room. The text is then copied from there, so
    // font must not grow before that copy is made.
    char* const filtered = font.extend(std::min(data.size(), discrete::CODABAR_MAX_CHARACTERS));
    const std::size_t kept = keepBytesTo(data, discrete::inCodabarSet, discrete::CODABAR_MAX_CHARACTERS, filtered);
    font.commit(filtered + kept);
    text.append(filtered, kept);
}

std::string Codabar::getHumanReadableText() const { return humanReadableText_; }

std::string Codabar::filterInput(std::string data) const {
    keepBytesInPlace(data, discrete::inCodabarSet);
    return data;
}

int Codabar::getCodeCodabarValue(char c) const { return discrete::CODABAR_VALUES[static_cast<unsigned char>(c)]; }

}  // namespace stavewise
