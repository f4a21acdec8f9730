#include "discrete/Codabar.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "common/AppendBuffer.h"
#include "common/Filter.h"

namespace stavewise {

namespace {

// The Codabar character set in value order (ANSI/AIM BC3): digits, the
// start/stop letters A-D, then - . $ / + :. The font draws each with the glyph
// of the same ASCII character. Upper case only: the fonts have no glyphs for
// "a"-"d".
constexpr std::string_view CODABAR_CHARACTERS = "0123456789ABCD-.$/+:";
static_assert(CODABAR_CHARACTERS.size() == 20);

// Byte to value, -1 outside the set, so that filtering needs no search.
constexpr std::array<signed char, 256> VALUES = positionTable(CODABAR_CHARACTERS);

constexpr auto inSet = [](unsigned char c) { return VALUES[c] >= 0; };

// Longest data a symbol carries.
constexpr std::size_t MAX_CHARACTERS = 255;

}  // namespace

Codabar::Codabar(std::string data) : data_(std::move(data)) {}

std::string Codabar::encode() {
    return encodeThroughAppend(*this, data_, humanReadableText_);
}

// The symbol is the filtered data, and so is the text.
void Codabar::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    char* const filtered = font.extend(std::min(data.size(), MAX_CHARACTERS));
    const std::size_t kept = keepBytesTo(data, inSet, MAX_CHARACTERS, filtered);
    font.commit(filtered + kept);
    text.append(filtered, kept);
}

std::string Codabar::getHumanReadableText() const { return humanReadableText_; }

std::string Codabar::filterInput(std::string data) const {
    keepBytesInPlace(data, inSet);
    return data;
}

int Codabar::getCodeCodabarValue(char c) const { return VALUES[static_cast<unsigned char>(c)]; }

}  // namespace stavewise
