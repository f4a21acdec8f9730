// LineFeeds.h: where batch mode's records end, found 64 bytes at a time.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace stavewise::cli {

// Bytes lineFeeds() reads from its start, whatever the count.
inline constexpr std::size_t LINE_FEED_BLOCK = 64;

// Bit j: p[j] is a line feed, for j < count. p has LINE_FEED_BLOCK readable
// bytes; those from count on are not looked at.
inline std::uint64_t lineFeedsByByte(const char* p, std::size_t count) {
    std::uint64_t feeds = 0;
    for (std::size_t j = 0; j < count && j < LINE_FEED_BLOCK; ++j)
        if (p[j] == '\n') feeds |= std::uint64_t{1} << j;
    return feeds;
}

#if defined(__SSE2__)
inline std::uint64_t lineFeedsByVector(const char* p, std::size_t count) {
    const __m128i feed = _mm_set1_epi8('\n');
    std::uint64_t feeds = 0;
    for (std::size_t k = 0; k < LINE_FEED_BLOCK; k += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k));
        feeds |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, feed)))} << k;
    }
    return count < LINE_FEED_BLOCK ? feeds & ((std::uint64_t{1} << count) - 1) : feeds;
}
#endif

inline std::uint64_t lineFeeds(const char* p, std::size_t count) {
#if defined(__SSE2__)
    return lineFeedsByVector(p, count);
#else
    return lineFeedsByByte(p, count);
#endif
}

}  // namespace stavewise::cli
