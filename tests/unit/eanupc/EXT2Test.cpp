// EXT2: the two-digit value modulo 4 picks the sets (bit 1 the first digit,
// bit 0 the second; 1 means G).
#include <gtest/gtest.h>

#include "eanupc/EXT2.h"
#include "EanUpcRows.h"

namespace stavewise {
namespace {

using test::expectRows;

TEST(EXT2, EveryParityRow) {
    expectRows<EXT2>({
        // 12 % 4 = 0: L L.
        {"value mod 4 = 0", "12", 0, "<1+2", "12"},
        // 5 % 4 = 1: L G, 5 in G is 't'.
        {"value mod 4 = 1, one digit padded", "5", 0, "<0+t", "05"},
        // Worked example: 34 % 4 = 2: G L, 3 in G is 'r'.
        {"value mod 4 = 2", "34", 0, "<r+4", "34"},
        // 99 % 4 = 3: G G.
        {"value mod 4 = 3", "99", 0, "<x+x", "99"},
        {"empty", "", 0, "<0+0", "00"},
        {"surplus digit dropped", "123", 0, "<1+2", "12"},
        {"separators dropped", "3-4", 0, "<r+4", "34"},
    });
}

TEST(EXT2, FilterKeepsDigitsOnly) {
    EXPECT_EQ(EXT2("").filterInput("a1\xC3\xA9 2"), "12");
}

}  // namespace
}  // namespace stavewise
