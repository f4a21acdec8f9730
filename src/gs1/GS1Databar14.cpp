#include "gs1/GS1Databar14.h"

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
    char digits[databar::GTIN_BODY + 1];
    fitDigitsTo(databar::withoutAiPrefix(data), databar::GTIN_BODY, digits);
    digits[databar::GTIN_BODY] = databar::checkDigit(std::string_view(digits, databar::GTIN_BODY));
    const std::string_view gtin(digits, databar::GTIN_BODY + 1);
    text.append("(01)").append(gtin);

    const std::array<int, 4> values = databar::characterValues(gtin, optionOn(linkageFlag_));
    std::array<const databar::CharacterWidths*, 4> chars{};
    for (std::size_t c = 0; c < 4; ++c)
        chars[c] = &databar::characterWidths(values[c], c % 2 == 0 ? databar::OUTER : databar::INNER);
    const int finderPair = databar::finderPairValue(databar::checksum(chars, tables_.weights));

    // Left half: c0, its finder, c1 mirrored; right half: c3, the mirrored
    // finder, c2 mirrored, so the symbol reads the same from either end.
    databar::ElementWidths elements;
    elements.forward(databar::GUARD);
    elements.forward(*chars[0]);
    elements.forward(tables_.finders[static_cast<std::size_t>(finderPair / 9)]);
    elements.reversed(*chars[1]);
    elements.forward(*chars[3]);
    elements.reversed(tables_.finders[static_cast<std::size_t>(finderPair % 9)]);
    elements.reversed(*chars[2]);
    elements.forward(databar::GUARD);
    databar::appendWidthLetters(font, elements);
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
