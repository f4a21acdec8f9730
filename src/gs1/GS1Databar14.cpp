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
    const char* body = databar::fitBody(databar::withoutAiPrefix(data), fitted);
    const databar::BodyWords digits = databar::bodyWords(body);
    databar::appendText(text, body, databar::checkDigit(digits));

    const std::array<int, 4> values = databar::characterValues(digits, optionOn(linkageFlag_));
    const auto& c0 = tables_.outerLetters[static_cast<std::size_t>(values[0])];
    const auto& c1 = tables_.innerLetters[static_cast<std::size_t>(values[1])];
    const auto& c2 = tables_.outerLetters[static_cast<std::size_t>(values[2])];
    const auto& c3 = tables_.innerLetters[static_cast<std::size_t>(values[3])];
    const int remainder = (c0.weighted[0] + c1.weighted[0] + c2.weighted[1] + c3.weighted[1]) % databar::CHECKSUM_MODULUS;
    const databar::FinderLetters& finders = tables_.finderLetters[static_cast<std::size_t>(remainder)];

    // Left half: c0, its finder, c1 mirrored; right half: c3, the mirrored
    // finder, c2 mirrored, so the symbol reads the same from either end. Each
    // finder goes before the character that overwrites its spare bytes.
    char* out = font.extend(databar::ELEMENTS);
    std::memcpy(out, databar::GUARD_LETTERS.data(), 2);
    databar::putForward(out + databar::LEFT_OUTER_AT, c0.forward);
    std::memcpy(out + databar::LEFT_FINDER_AT, finders.left.data(), 8);
    databar::putReversed(out + databar::LEFT_INNER_AT, c1.forward);
    databar::putForward(out + databar::RIGHT_INNER_AT, c3.forward);
    std::memcpy(out + databar::RIGHT_FINDER_AT, finders.right.data(), 8);
    databar::putReversed(out + databar::RIGHT_OUTER_AT, c2.forward);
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
