// Code128Short.h: the byte steps of Code128Auto's walk over short data (at
// most SHORT_MAX bytes), in two forms that give the same results: 16 bytes at
// a time with SSE2, and byte by byte for machines without it. The walk itself
// (Code128Common.cpp) is written once over either.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "common/AppendBuffer.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace stavewise::code128 {

// Short data is at most this many bytes...
inline constexpr std::size_t SHORT_MAX = 32;
// ...and the steps read this many bytes from its start, whatever its size:
// the classification reads 32, a set C stretch 16 digits at a time, and a
// plain stretch is copied 32 bytes at a time from any position in the data.
inline constexpr std::size_t SHORT_READ = 2 * SHORT_MAX;

// Every step below reads the bytes as set B values: byte - 32 for each of the
// n data bytes, 0 for the padding after them.

namespace scalar {

class ShortBytes {
public:
    // p has SHORT_READ readable bytes; n <= SHORT_MAX of them are data.
    ShortBytes(const char* p, std::size_t n) {
        for (std::size_t j = 0; j < SHORT_MAX; ++j)
            values_[j] = j < n ? static_cast<unsigned char>(static_cast<unsigned char>(p[j]) - 32) : 0;
    }

    // Whether every data byte is printable ASCII (set B values 0..94).
    bool printable() const {
        for (unsigned char v : values_)
            if (v > 94) return false;
        return true;
    }

    // Bit j: data byte j is a digit.
    std::uint32_t digits() const {
        std::uint32_t bits = 0;
        for (std::size_t j = 0; j < SHORT_MAX; ++j)
            if (values_[j] >= 16 && values_[j] <= 25) bits |= std::uint32_t{1} << j;
        return bits;
    }

    // Each value at weight j + 1, as if the whole symbol were plain set B.
    long weightedSum() const {
        long sum = 0;
        for (std::size_t j = 0; j < SHORT_MAX; ++j) sum += static_cast<long>(j + 1) * values_[j];
        return sum;
    }

    // The values of bytes `from` onwards, at weight 1.
    long sumFrom(std::size_t from) const {
        long sum = 0;
        for (std::size_t j = from; j < SHORT_MAX; ++j) sum += values_[j];
        return sum;
    }

private:
    unsigned char values_[SHORT_MAX];
};

// The set C pairs of `count` digits (even, 2..16) at `digits`, pair k of them
// number first + k of their stretch. Pair values below 95 are one glyph byte
// each, value + 32: those are written at out (16 bytes of room) and the end
// returned; if any pair is 95..99, nothing is written and null returned, and
// values receives all the block's pair values.
//
// sum gains, for every pair k of tens digit t and units digit u (as numbers),
// (tensWeight + 8 (first + k)) t - (first + k) u: what moving the two digits
// from plain characters to one pair does to the check sum (Code128Common.cpp).
inline char* appendPairBlock(char* out, const char* digits, std::size_t count, long first, long tensWeight,
                             long& sum, int (&values)[8]) {
    bool oneByte = true;
    for (std::size_t k = 0; k < count / 2; ++k) {
        const int tens = digits[2 * k] - '0';
        const int units = digits[2 * k + 1] - '0';
        const long number = first + static_cast<long>(k);
        sum += (tensWeight + 8 * number) * tens - number * units;
        values[k] = 10 * tens + units;
        oneByte = oneByte && values[k] < 95;
    }
    if (!oneByte) return nullptr;
    for (std::size_t k = 0; k < count / 2; ++k) out[k] = static_cast<char>(values[k] + 32);
    return out + count / 2;
}

}  // namespace scalar

#if defined(__SSE2__)
namespace sse2 {

inline __m128i load16(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

// Row k: 0xFF in bytes 0..k-1, 0 in the rest; a load is cheaper than making
// the mask from k.
struct alignas(16) LaneMask {
    unsigned char bytes[SHORT_MAX];
};
inline constexpr auto LANES_BELOW = [] {
    std::array<LaneMask, SHORT_MAX + 1> table{};
    for (std::size_t k = 0; k <= SHORT_MAX; ++k)
        for (std::size_t j = 0; j < k; ++j) table[k].bytes[j] = 0xFF;
    return table;
}();

// Bytes 16 * half.. of row k.
inline __m128i lanesBelow(std::size_t k, int half = 0) {
    return _mm_load_si128(reinterpret_cast<const __m128i*>(LANES_BELOW[k].bytes + 16 * half));
}

inline int horizontalSum(__m128i v) {
    v = _mm_add_epi32(v, _mm_shuffle_epi32(v, 0x4E));
    v = _mm_add_epi32(v, _mm_shuffle_epi32(v, 0xB1));
    return _mm_cvtsi128_si32(v);
}

class ShortBytes {
public:
    ShortBytes(const char* p, std::size_t n) {
        const __m128i space = _mm_set1_epi8(32);
        low_ = _mm_and_si128(_mm_sub_epi8(load16(p), space), lanesBelow(n, 0));
        high_ = _mm_and_si128(_mm_sub_epi8(load16(p + 16), space), lanesBelow(n, 1));
    }

    bool printable() const {
        const __m128i top = _mm_set1_epi8(94);
        const __m128i over = _mm_or_si128(_mm_subs_epu8(low_, top), _mm_subs_epu8(high_, top));
        return _mm_movemask_epi8(_mm_cmpeq_epi8(over, _mm_setzero_si128())) == 0xFFFF;
    }

    std::uint32_t digits() const {
        // Values 16..25 less 144 are -128..-119 as signed bytes, the lowest
        // ten; every other value lands above them.
        const __m128i shift = _mm_set1_epi8(static_cast<char>(144));
        const __m128i limit = _mm_set1_epi8(-118);
        const auto bits = [&](__m128i v) {
            return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpgt_epi8(limit, _mm_sub_epi8(v, shift))));
        };
        return bits(low_) | bits(high_) << 16;
    }

    long weightedSum() const {
        const __m128i zero = _mm_setzero_si128();
        const auto weighed = [&](__m128i v, short w) {
            // Bytes widened to 16 bits, multiplied by weights w..w + 15 and
            // added in pairs: every product and sum fits (32 * 94).
            const __m128i lowWeights = _mm_setr_epi16(w, w + 1, w + 2, w + 3, w + 4, w + 5, w + 6, w + 7);
            const __m128i highWeights = _mm_add_epi16(lowWeights, _mm_set1_epi16(8));
            return _mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(v, zero), lowWeights),
                                 _mm_madd_epi16(_mm_unpackhi_epi8(v, zero), highWeights));
        };
        return horizontalSum(_mm_add_epi32(weighed(low_, 1), weighed(high_, 17)));
    }

    long sumFrom(std::size_t from) const {
        const __m128i low = _mm_andnot_si128(lanesBelow(from, 0), low_);
        const __m128i high = _mm_andnot_si128(lanesBelow(from, 1), high_);
        // Sums of eight bytes each, at most 8 * 94, in the low 16 bits of
        // each half.
        const __m128i sums = _mm_add_epi64(_mm_sad_epu8(low, _mm_setzero_si128()), _mm_sad_epu8(high, _mm_setzero_si128()));
        return _mm_extract_epi16(sums, 0) + _mm_extract_epi16(sums, 4);
    }

private:
    __m128i low_;
    __m128i high_;
};

inline char* appendPairBlock(char* out, const char* digits, std::size_t count, long first, long tensWeight,
                             long& sum, int (&values)[8]) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i x = _mm_and_si128(_mm_sub_epi8(load16(digits), _mm_set1_epi8('0')), lanesBelow(count));
    // 16-bit lanes tens, units, tens, units...: pair k and its weights in
    // lanes 2k and 2k + 1, four pairs per half.
    const __m128i low = _mm_unpacklo_epi8(x, zero);
    const __m128i high = _mm_unpackhi_epi8(x, zero);
    const __m128i tenAndOne = _mm_set1_epi32(10 | 1 << 16);
    const __m128i pairs = _mm_packs_epi32(_mm_madd_epi16(low, tenAndOne), _mm_madd_epi16(high, tenAndOne));
    // Weights tensWeight + 8 (first + k) and -(first + k); they stay far
    // inside 16 bits (tensWeight is at most about 9 * 64).
    const __m128i base = _mm_set1_epi32(static_cast<int>((tensWeight + 8 * first) & 0xFFFF) |
                                        static_cast<int>(static_cast<std::uint32_t>(-first) << 16));
    const __m128i lowWeights = _mm_add_epi16(base, _mm_setr_epi16(0, 0, 8, -1, 16, -2, 24, -3));
    const __m128i highWeights = _mm_add_epi16(base, _mm_setr_epi16(32, -4, 40, -5, 48, -6, 56, -7));
    sum += horizontalSum(_mm_add_epi32(_mm_madd_epi16(low, lowWeights), _mm_madd_epi16(high, highWeights)));
    if (_mm_movemask_epi8(_mm_cmpgt_epi16(pairs, _mm_set1_epi16(94))) != 0) {
        alignas(16) short lanes[8];
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes), pairs);
        for (int k = 0; k < 8; ++k) values[k] = lanes[k];
        return nullptr;
    }
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out),
                     _mm_packus_epi16(_mm_add_epi16(pairs, _mm_set1_epi16(32)), zero));
    return out + count / 2;
}

}  // namespace sse2
#endif

// The steps as one type each, for the walk to be written once over them.
struct ScalarSteps {
    using Bytes = scalar::ShortBytes;
    static char* appendPairBlock(char* out, const char* digits, std::size_t count, long first, long tensWeight,
                                 long& sum, int (&values)[8]) {
        return scalar::appendPairBlock(out, digits, count, first, tensWeight, sum, values);
    }
};

#if defined(__SSE2__)
struct Sse2Steps {
    using Bytes = sse2::ShortBytes;
    static char* appendPairBlock(char* out, const char* digits, std::size_t count, long first, long tensWeight,
                                 long& sum, int (&values)[8]) {
        return sse2::appendPairBlock(out, digits, count, first, tensWeight, sum, values);
    }
};
using FastSteps = Sse2Steps;
#else
using FastSteps = ScalarSteps;
#endif

// Code128Auto's append() for data of at most SHORT_MAX bytes of printable
// ASCII at p, which has SHORT_READ readable bytes: the data to text (if
// withText), its symbol to font. Returns false, having written nothing, for
// any other data.
template <class Steps>
bool appendShortAuto(const char* p, std::size_t n, AppendBuffer& font, AppendBuffer& text, bool withText);

}  // namespace stavewise::code128
