#include "databar/GS1DatabarExpandedStacked.h"

#include "databar/DataBarRowsCommon.h"

namespace stavewise {

namespace {

// ISO/IEC 24724 7.2.8: a row holds an even number of segments, from 2 up to
// the 22 of the longest symbol. 4 is the usual choice, and libzint's.
constexpr std::int32_t DEFAULT_SEGMENTS = 4;
constexpr std::int32_t MOST_SEGMENTS = 22;

std::int32_t segmentsOf(std::int32_t option) { return option == 0 ? DEFAULT_SEGMENTS : option; }

bool validSegments(std::int32_t segments) { return segments >= 2 && segments <= MOST_SEGMENTS && segments % 2 == 0; }

// libzint counts a row in segment pairs ("columns").
const zint::Encoding& encodeStacked(std::string_view data, std::int32_t segments) {
    return zint::encodeModules(databar::ZINT_DBAR_EXPSTK, databar::ZINT_GS1_PARENS, segments / 2, data);
}

}  // namespace

GS1DatabarExpandedStacked::GS1DatabarExpandedStacked(std::string data, std::int32_t segmentsPerRow)
    : data_(std::move(data)), segmentsPerRow_(segmentsPerRow) {}

std::string GS1DatabarExpandedStacked::encode() { return encodeThroughAppend(*this, data_, humanReadableText_); }

gs1check::Verdict GS1DatabarExpandedStacked::check(std::string_view data) const {
    // With the segments out of range there is no symbol to tell anything.
    static const zint::Encoding none{zint::Encoding::State::Refused, {}, {}};
    const std::int32_t segments = segmentsOf(segmentsPerRow_);
    return databar::checkBracketed(data, validSegments(segments) ? encodeStacked(data, segments) : none);
}

gs1check::Verdict GS1DatabarExpandedStacked::fault(std::string_view data) const {
    const std::int32_t segments = segmentsOf(segmentsPerRow_);
    if (!validSegments(segments))
        return {gs1check::Verdict::State::Invalid,
                "segments per row: " + std::to_string(segments) + " given, an even number from 2 to 22 needed"};
    return databar::verdictOf(encodeStacked(data, segments));
}

void GS1DatabarExpandedStacked::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    const std::int32_t segments = segmentsOf(segmentsPerRow_);
    if (!validSegments(segments)) return;
    const zint::Encoding& encoding = encodeStacked(data, segments);
    if (encoding.state != zint::Encoding::State::Encoded || databar::checkBracketed(data, encoding)) return;
    // Rows 0, 4, 8... are the symbol's rows, the three between each pair
    // their separators.
    const std::size_t rows = encoding.modules.rows.size();
    for (std::size_t row = 0; row < rows; row += 1 + databar::SEPARATOR_ROWS) {
        if (row != 0) font.push_back('\n');
        databar::appendLine(encoding.modules, row, /*separated=*/row + databar::SEPARATOR_ROWS < rows, font);
    }
    text.append(data);
}

std::string GS1DatabarExpandedStacked::getHumanReadableText() const { return humanReadableText_; }

}  // namespace stavewise
