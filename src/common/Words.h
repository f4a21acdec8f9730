// Words.h: bytes read and written as little-endian machine words, for the
// steps of every family that work on eight bytes at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace stavewise {

inline constexpr std::uint64_t EACH_BYTE = 0x0101010101010101u;
inline constexpr std::uint64_t HIGH_BITS = 0x8080808080808080u;

// The low count bytes (0..8) of a word, in two shifts that are each defined,
// so that 8 needs no branch.
constexpr std::uint64_t lowBytes(std::size_t count) {
    const unsigned half = 4 * static_cast<unsigned>(count);
    return ~((~std::uint64_t{0} << half) << half);
}

// The word-at-a-time steps give byte j of the data lane j of the number; on a
// big-endian machine that takes a byte swap after each load and before each
// store.
template <class Unsigned>
Unsigned fromLittleEndian(Unsigned value) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    if constexpr (sizeof(Unsigned) == 8) return __builtin_bswap64(value);
    if constexpr (sizeof(Unsigned) == 4) return __builtin_bswap32(value);
    if constexpr (sizeof(Unsigned) == 2) return __builtin_bswap16(value);
#endif
    return value;
}

// Eight bytes at p as a number whose lowest byte is p[0].
inline std::uint64_t loadLittle(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return fromLittleEndian(word);
}

// The eight bytes of word at p, its lowest byte first.
inline void storeLittle(char* p, std::uint64_t word) {
    word = fromLittleEndian(word);  // the swap is its own inverse
    std::memcpy(p, &word, sizeof word);
}

}  // namespace stavewise
