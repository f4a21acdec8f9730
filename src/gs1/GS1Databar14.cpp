#include "gs1/GS1Databar14.h"

#include <cstring>

#include "common/Filter.h"
#include "common/Option.h"
#include "gs1/DataBarCommon.h"

namespace stavewise {

namespace databar = gs1::databar;

GS1Databar14::GS1Databar14(std::string data, std::int32_t linkageFlag)
    : data_(std::move(data)), linkageFlag_(linkageFlag), tables_(databar::TABLES) {}

std::string GS1Databar14::encode() {
    return encodeThroughAppend(*this, data_, humanReadableText_);
}

void GS1Databar14::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    // Short data is a GTIN without its leading zeros; from longer data the first
    // 13 digits are used, so a supplied check digit (right or wrong) is replaced.
    char fitted[databar::GTIN_BODY];
    const databar::Body body = databar::fitBody(databar::withoutAiPrefix(data), fitted);
    databar::appendText(text, body.digits, databar::checkDigit(body.words));

    const auto [c0, c1, c2, c3] = databar::characterValues(body.words, optionOn(linkageFlag_));
    const auto& outer = tables_.outerLetters;
    const auto& inner = tables_.innerLetters;
    const std::size_t checksum =
        outer.weighted[c0][0] + inner.weighted[c1][0] + outer.weighted[c2][1] + inner.weighted[c3][1];
    const databar::FinderLetters& finders = tables_.finderLetters[checksum];

    // Left half: c0, its finder, c1 mirrored; right half: c3, the mirrored
    // finder, c2 mirrored, so the symbol reads the same from either end. Each
    // finder goes before the character that overwrites its spare bytes.
    char* out = font.extend(databar::ELEMENTS);
    std::memcpy(out, databar::GUARD_LETTERS.data(), 2);
    databar::putForward(out + databar::LEFT_OUTER_AT, outer.forward[c0]);
    std::memcpy(out + databar::LEFT_FINDER_AT, finders.left.data(), 8);
    databar::putReversed(out + databar::LEFT_INNER_AT, inner.forward[c1]);
    databar::putForward(out + databar::RIGHT_INNER_AT, inner.forward[c3]);
    std::memcpy(out + databar::RIGHT_FINDER_AT, finders.right.data(), 8);
    databar::putReversed(out + databar::RIGHT_OUTER_AT, outer.forward[c2]);
    std::memcpy(out + databar::RIGHT_GUARD_AT, databar::GUARD_LETTERS.data(), 2);
    font.commit(out + databar::ELEMENTS);
}

std::string GS1Databar14::getHumanReadableText() const { return humanReadableText_; }

std::string GS1Databar14::filterInput(std::string data) const { return keepDigits(data); }

std::string GS1Databar14::getMOD10(std::string digits) const {
    digits.push_back(databar::checkDigit(digits));
    return digits;
}

int GS1Databar14::getGS1widths(int value, int modules, int elements, int widest, int noNarrow, int* widths) const {
    return databar::gs1Widths(value, modules, elements, widest, noNarrow, widths);
}

int GS1Databar14::getGS1W(int value, int odd, int kind, int* widths) const {
    return databar::gs1W(value, odd, kind, widths);
}

int GS1Databar14::combins__GS1Databar14(int n, int r) const { return databar::combins(n, r); }

}  // namespace stavewise
