#include "databar/DataBarRowsCommon.h"

#include "common/UnicodeToUTF8.h"
#include "gs1/DataBarCommon.h"

namespace stavewise::databar {

namespace {

// The glyph of a run of `width` equal columns.
void appendRun(unsigned column, int width, AppendBuffer& font) {
    const bool dark = (column & 1u) != 0;
    const unsigned separators = column >> 1;
    for (; width > 0; width -= WIDEST) {
        const int w = width < WIDEST ? width : WIDEST;
        if (separators == 0) {
            font.push_back(gs1::databar::letter(dark ? 1 : 0, w));
        } else {
            appendUTF8(font, FIRST_SEPARATED + ((separators - 1) * 2 + (dark ? 1u : 0u)) * WIDEST +
                                 static_cast<unsigned>(w - 1));
        }
    }
}

}  // namespace

void appendLine(const zint::ModuleRows& modules, std::size_t row, bool separated, AppendBuffer& font) {
    const std::size_t width = static_cast<std::size_t>(modules.width);
    const auto columnAt = [&](std::size_t c) {
        unsigned column = modules.rows[row][c] != 0 ? 1u : 0u;
        if (separated)
            for (std::size_t k = 0; k < SEPARATOR_ROWS; ++k)
                if (modules.rows[row + 1 + k][c] != 0) column |= 2u << k;
        return column;
    };
    std::size_t start = 0;
    while (start < width) {
        const unsigned column = columnAt(start);
        std::size_t end = start + 1;
        while (end < width && columnAt(end) == column) ++end;
        appendRun(column, static_cast<int>(end - start), font);
        start = end;
    }
}

gs1check::Verdict checkBracketed(std::string_view data) {
    if (data.empty() || data.front() != '(')
        return {gs1check::Verdict::State::Invalid,
                "element strings must begin with a bracketed AI, as (01)09501101530003"};
    return gs1check::checkElementStrings(data);
}

gs1check::Verdict verdictOf(const zint::Encoding& encoding) {
    using State = zint::Encoding::State;
    if (encoding.state == State::Encoded) return {};
    if (encoding.state == State::Unavailable)
        return {gs1check::Verdict::State::Unavailable, std::string(zint::NEEDS_LIBZINT) + encoding.reason};
    // "Error 378: Input too long ..." without libzint's number.
    std::string_view reason = encoding.reason;
    const std::size_t colon = reason.find(": ");
    if (colon != std::string_view::npos && colon < 16) reason.remove_prefix(colon + 2);
    return {gs1check::Verdict::State::Invalid, "the symbol cannot carry it: " + std::string(reason)};
}

}  // namespace stavewise::databar
