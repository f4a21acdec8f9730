// EXT5: the checksum k = 3 * (s0 + s2 + s4) + 9 * (s1 + s3), modulo 10, picks
// the parity row.
#include <gtest/gtest.h>

#include "eanupc/EXT5.h"
#include "EanUpcRows.h"

namespace stavewise {
namespace {

using test::expectRows;

TEST(EXT5, Symbols) {
    expectRows<EXT5>({
        // Worked example: 15 + 18 + 12 + 81 + 15 = 141, k 1, row G L G L L.
        {"worked example", "52495", 0, "<t+2+s+9+5", "52495"},
        // k 0, row G G L L L.
        {"empty", "", 0, "<o+o+0+0+0", "00000"},
        // 00001: 1*3 = 3, row G L L L G.
        {"one digit padded, k = 3", "1", 0, "<o+0+0+0+p", "00001"},
        // 00003: 3*3 = 9, row L L G L G.
        {"k = 9", "00003", 0, "<0+0+o+0+r", "00003"},
        // 81 + 162 = 243, k 3.
        {"all nines", "99999", 0, "<x+9+9+9+x", "99999"},
        // 12345: 3 + 18 + 9 + 36 + 15 = 81, k 1, row G L G L L.
        {"surplus digit dropped", "123456", 0, "<p+2+r+4+5", "12345"},
        {"separators dropped", "$52.49 5", 0, "<t+2+s+9+5", "52495"},
    });
}

TEST(EXT5, MemberOperations) {
    const EXT5 encoder("");
    EXPECT_EQ(encoder.filterInput("5-2 4\t95"), "52495");
    EXPECT_EQ(encoder.UnicodeToUTF8(60), "<");
}

}  // namespace
}  // namespace stavewise
