#include "databar/DataBarRowsCommon.h"

#include <algorithm>
#include <cstdint>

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
    const std::size_t width = std::min(static_cast<std::size_t>(modules.width), zint::MOST_COLUMNS);
    // Each column as appendRun() takes it, made in one pass that the compiler
    // can vectorise; the runs are then found in it.
    unsigned char columns[zint::MOST_COLUMNS];
    const char* const bars = modules.rows[row].data();
    for (std::size_t c = 0; c < width; ++c) columns[c] = static_cast<unsigned char>(bars[c] != 0);
    if (separated) {
        for (std::size_t k = 0; k < SEPARATOR_ROWS; ++k) {
            const char* const under = modules.rows[row + 1 + k].data();
            const auto bit = static_cast<unsigned char>(2u << k);
            for (std::size_t c = 0; c < width; ++c) columns[c] |= under[c] != 0 ? bit : 0;
        }
    }
    // Where a run ends, 64 columns at a time as a mask of bits: elements
    // are one to nine modules wide, so a test per column would guess wrong
    // at nearly every run.
    std::size_t start = 0;
    for (std::size_t base = 0; base < width; base += 64) {
        const std::size_t end = std::min(width, base + 64);
        std::uint64_t changes = 0;
        for (std::size_t c = std::max<std::size_t>(base, 1); c < end; ++c)
            changes |= static_cast<std::uint64_t>(columns[c] != columns[c - 1]) << (c - base);
        for (; changes != 0; changes &= changes - 1) {
            const std::size_t c = base + static_cast<std::size_t>(__builtin_ctzll(changes));
            appendRun(columns[start], static_cast<int>(c - start), font);
            start = c;
        }
    }
    if (width > 0) appendRun(columns[start], static_cast<int>(width - start), font);
}

gs1check::Verdict checkBracketed(std::string_view data, const zint::Encoding& encoding) {
    if (encoding.state == zint::Encoding::State::Encoded && gs1check::passesBesideLibzint(data)) return {};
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
