// EanUpcParity.h: the parity tables of ISO/IEC 15420, apart from the rest of
// the family's helpers because the EAN-13, UPC-E and add-on classes hold a
// reference to theirs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace stavewise::eanupc {

// Parity tables: which left-half set draws each digit. The standard names the
// sets odd (A, here L) and even (B, here G).
inline constexpr std::uint8_t L = 0;
inline constexpr std::uint8_t G = 1;

template <std::size_t N>
using ParityRow = std::array<std::uint8_t, N>;

// EAN-13: the first digit is not drawn; it selects the sets of the six
// left-half digits (ISO/IEC 15420, table of number-set combinations).
using Ean13Parity = std::array<ParityRow<6>, 10>;
inline constexpr Ean13Parity EAN13_PARITY = {{
    {L, L, L, L, L, L},  // 0 (UPC-A)
    {L, L, G, L, G, G},  // 1
    {L, L, G, G, L, G},  // 2
    {L, L, G, G, G, L},  // 3
    {L, G, L, L, G, G},  // 4
    {L, G, G, L, L, G},  // 5
    {L, G, G, G, L, L},  // 6
    {L, G, L, G, L, G},  // 7
    {L, G, L, G, G, L},  // 8
    {L, G, G, L, G, L},  // 9
}};

// UPC-E: the check digit is not drawn; it selects the sets of the six digits
// (ISO/IEC 15420, UPC-E parity patterns for number system 0).
inline constexpr std::array<ParityRow<6>, 10> UPCE_NS0_PARITY = {{
    {G, G, G, L, L, L},  // 0
    {G, G, L, G, L, L},  // 1
    {G, G, L, L, G, L},  // 2
    {G, G, L, L, L, G},  // 3
    {G, L, G, G, L, L},  // 4
    {G, L, L, G, G, L},  // 5
    {G, L, L, L, G, G},  // 6
    {G, L, G, L, G, L},  // 7
    {G, L, G, L, L, G},  // 8
    {G, L, L, G, L, G},  // 9
}};

// Indexed [check digit][number system][position]. Number system 1 uses the
// complement of each number-system-0 row; this program always encodes number
// system 0, but keeps the whole table of the standard.
using UpceParity = std::array<std::array<ParityRow<6>, 2>, 10>;

constexpr UpceParity makeUpceParity() {
    UpceParity table{};
    for (std::size_t check = 0; check < 10; ++check)
        for (std::size_t j = 0; j < 6; ++j) {
            table[check][0][j] = UPCE_NS0_PARITY[check][j];
            table[check][1][j] = UPCE_NS0_PARITY[check][j] == G ? L : G;
        }
    return table;
}
inline constexpr UpceParity UPCE_PARITY = makeUpceParity();

// Two-digit add-on, by value modulo 4: bit 1 sets the first digit, bit 0 the
// second (ISO/IEC 15420, two-digit add-on parity).
using Ext2Parity = std::array<ParityRow<2>, 4>;
inline constexpr Ext2Parity EXT2_PARITY = {{
    {L, L},  // 0
    {L, G},  // 1
    {G, L},  // 2
    {G, G},  // 3
}};

// Five-digit add-on, by its checksum k (ISO/IEC 15420, five-digit add-on
// parity).
using Ext5Parity = std::array<ParityRow<5>, 10>;
inline constexpr Ext5Parity EXT5_PARITY = {{
    {G, G, L, L, L},  // 0
    {G, L, G, L, L},  // 1
    {G, L, L, G, L},  // 2
    {G, L, L, L, G},  // 3
    {L, G, G, L, L},  // 4
    {L, L, G, G, L},  // 5
    {L, L, L, G, G},  // 6
    {L, G, L, G, L},  // 7
    {L, G, L, L, G},  // 8
    {L, L, G, L, G},  // 9
}};

}  // namespace stavewise::eanupc
