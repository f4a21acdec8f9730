// PostalCommon.h: the four bar states of USPS four-state symbols and the
// letters the USPS names them by, which are also the font's code points.
#pragma once

#include <cstddef>
#include <string_view>

namespace stavewise::postal {

// USPS-B-3200 section 2: a bar is a tracker, with an ascender above it, a
// descender below it, or both (full).
inline constexpr char TRACKER = 'T';
inline constexpr char ASCENDER = 'A';
inline constexpr char DESCENDER = 'D';
inline constexpr char FULL = 'F';

constexpr char barState(bool ascender, bool descender) {
    return ascender ? (descender ? FULL : ASCENDER) : (descender ? DESCENDER : TRACKER);
}

inline constexpr std::size_t IMB_BARS = 65;
inline constexpr std::size_t IMB_TRACKING_DIGITS = 20;
// The routing code is a ZIP Code of 5 digits, ZIP+4 of 9, or ZIP+4 with the
// delivery point's 2 digits, 11 (USPS-B-3200 2.1.3); or absent.
inline constexpr std::size_t IMB_ROUTING_LENGTHS[] = {5, 9, 11};
inline constexpr char IMB_SEPARATOR = '-';

}  // namespace stavewise::postal
