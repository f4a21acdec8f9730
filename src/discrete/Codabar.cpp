#include "discrete/Codabar.h"

#include <cstddef>

namespace stavewise {

namespace {

// The Codabar character set in value order (ANSI/AIM BC3): digits, the
// start/stop letters A-D, then - . $ / + :. The font draws each with the glyph
// of the same ASCII character. Upper case only: the fonts have no glyphs for
// "a"-"d".
constexpr std::string_view CODABAR_CHARACTERS = "0123456789ABCD-.$/+:";
static_assert(CODABAR_CHARACTERS.size() == 20);

// Longest data a symbol carries.
constexpr std::size_t MAX_CHARACTERS = 255;

}  // namespace

Codabar::Codabar(std::string data) : data_(std::move(data)), characters_(CODABAR_CHARACTERS) {}

std::string Codabar::encode() {
    std::string t = filterInput(data_);
    if (t.size() > MAX_CHARACTERS) t.resize(MAX_CHARACTERS);
    humanReadableText_ = t;
    return t;
}

std::string Codabar::getHumanReadableText() const { return humanReadableText_; }

std::string Codabar::filterInput(std::string data) const {
    std::string out;
    out.reserve(data.size());
    for (char c : data)
        if (getCodeCodabarValue(c) != -1) out.push_back(c);
    return out;
}

int Codabar::getCodeCodabarValue(char c) const {
    const std::size_t value = characters_.find(c);
    return value == std::string_view::npos ? -1 : static_cast<int>(value);
}

}  // namespace stavewise
