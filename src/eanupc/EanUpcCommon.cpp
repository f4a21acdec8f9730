#include "eanupc/EanUpcCommon.h"

#include <algorithm>

namespace stavewise::eanupc {

namespace {

// One zero-suppression rule in words of digit values: the UPC-A digits 1..7
// are the UPC-E digits shifted up a byte (behind the number system 0) and
// masked, with one UPC-E digit moved in from further on; the digits 8..10
// are the UPC-E digits shifted down.
struct Expansion {
    Word keptLow;         // of the six digits shifted up a byte
    Word movedLow;        // of the six digits shifted down 2 bytes
    unsigned highShift;   // the six digits shifted down by this many bits
    Word keptHigh;        // and masked so
};

// Indexed by the last UPC-E digit d6 (d1..d6 the six digits).
constexpr std::array<Expansion, 10> makeExpansions() {
    // 0-2: 0 d1 d2 d6 0000 d3 d4 d5 (manufacturer ends in 000, 100 or 200;
    // three product digits)
    constexpr Expansion HUNDREDS{0x0000000000FFFF00u, 0x00000000FF000000u, 16, 0xFFFFFFu};
    // 3: 0 d1 d2 d3 00000 d4 d5 (manufacturer ends in 00; two product digits)
    constexpr Expansion TENS{0x00000000FFFFFF00u, 0, 16, 0xFFFF00u};
    // 4: 0 d1 d2 d3 d4 00000 d5 (manufacturer ends in 0; one product digit)
    constexpr Expansion UNITS{0x000000FFFFFFFF00u, 0, 16, 0xFF0000u};
    // 5-9: 0 d1 d2 d3 d4 d5 0000 d6 (product 0000d6)
    constexpr Expansion PRODUCT{0x0000FFFFFFFFFF00u, 0, 24, 0xFF0000u};
    return {HUNDREDS, HUNDREDS, HUNDREDS, TENS, UNITS, PRODUCT, PRODUCT, PRODUCT, PRODUCT, PRODUCT};
}
constexpr std::array<Expansion, 10> EXPANSIONS = makeExpansions();

// The reverse, in words of digit values: the UPC-E digits 0..6 are UPC-A
// digits kept where they are, UPC-A digits 8..10 shifted up, digit 3 moved to
// the end or a rule digit put there.
struct Compression {
    Word keptLow;
    Word keptHigh;
    unsigned highShift;
    Word movedThird;      // of the low word shifted up 3 bytes: digit 3 to byte 6
    Word ruleDigit;
};

// Indexed by which zeros the UPC-A number has (u0..u10 its digits): the
// shortest rule that holds for them.
constexpr std::array<Compression, 4> COMPRESSIONS = {{
    {0x0000000000FFFFFFu, 0xFFFFFFu, 24, 0x00FF000000000000u, 0},  // u4 u5 = 00, u3 0-2: u0-u2 u8-u10 u3
    {0x00000000FFFFFFFFu, 0xFFFF00u, 24, 0, byteAt(3, 6)},         // u4 u5 = 00: u0-u3 u9 u10 3
    {0x000000FFFFFFFFFFu, 0xFF0000u, 24, 0, byteAt(4, 6)},         // u5 = 0: u0-u4 u10 4
    {0x0000FFFFFFFFFFFFu, 0xFF0000u, 32, 0, 0},                    // otherwise: u0-u5 u10
}};

}  // namespace

void fitOtherDigits(std::string_view data, std::size_t count, char* out) { fitDigitsTo(data, count, out); }

Number expandUpce(Number six) {
    const Word d = six.lo - zeros(6);
    const Expansion& rule = EXPANSIONS[byteOf(d, 5)];
    const Word low = ((d << 8) & rule.keptLow) | ((d >> 16) & rule.movedLow);
    const Word high = (d >> rule.highShift) & rule.keptHigh;
    return {low + zeros(8), high + zeros(3)};
}

Number compressUpca(Number eleven) {
    const Word low = eleven.lo - zeros(8);
    const Word high = eleven.hi - zeros(3);
    const unsigned u3 = byteOf(low, 3);
    const unsigned u4 = byteOf(low, 4);
    const unsigned u5 = byteOf(low, 5);
    const std::size_t which = std::max({u5 != 0 ? 3u : 0u, u4 != 0 ? 2u : 0u, u3 > 2 ? 1u : 0u});
    const Compression& rule = COMPRESSIONS[which];
    const Word z = (low & rule.keptLow) | ((high & rule.keptHigh) << rule.highShift) | ((low << 24) & rule.movedThird) |
                   rule.ruleDigit;
    return {z + zeros(7), 0};
}

std::string expandUpce(std::string_view sixDigits) {
    const Number u = expandUpce(loadNumber<6>(sixDigits.data()));
    std::string out(16, '0');
    storeWord(out.data(), u.lo);
    storeWord(out.data() + 8, u.hi);
    out.resize(11);
    return out;
}

std::string compressUpca(std::string_view elevenDigits) {
    const Number z = compressUpca(loadNumber<11>(elevenDigits.data()));
    std::string out(8, '0');
    storeWord(out.data(), z.lo);
    out.resize(7);
    return out;
}

}  // namespace stavewise::eanupc
