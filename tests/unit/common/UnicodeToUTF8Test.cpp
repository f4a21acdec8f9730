#include <gtest/gtest.h>

#include "common/Option.h"
#include "common/UnicodeToUTF8.h"
#include "support/Process.h"

namespace stavewise {
namespace {

// The encoding boundaries of UTF-8 (RFC 3629), plus values no validating
// encoder would accept: the fonts rely on these bytes exactly.
TEST(UnicodeToUTF8, BytesAtEveryBoundary) {
    struct Row {
        unsigned codePoint;
        const char* bytes;
    };
    const Row rows[] = {
        {0, "00"},
        {127, "7F"},
        {128, "C2 80"},
        {227, "C3 A3"},
        {238, "C3 AE"},
        {255, "C3 BF"},
        {2047, "DF BF"},
        {2048, "E0 A0 80"},
        {55296, "ED A0 80"},  // a surrogate is not rejected
        {65535, "EF BF BF"},
        {65536, "F0 90 80 80"},
        {1114111, "F4 8F BF BF"},
        {4294967295u, "F7 BF BF BF"},  // bits above the 21st are dropped
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.codePoint);
        EXPECT_EQ(test::hex(UnicodeToUTF8(row.codePoint)), row.bytes);
        char buffer[4];
        const std::string written(buffer, static_cast<std::size_t>(writeUTF8(buffer, row.codePoint) - buffer));
        EXPECT_EQ(test::hex(written), row.bytes) << "writeUTF8";
    }
}

TEST(Option, OnlyExactlyOneIsOn) {
    EXPECT_TRUE(optionOn(1));
    for (int off : {0, 2, -1, 11, 2147483647}) EXPECT_FALSE(optionOn(off)) << off;
}

}  // namespace
}  // namespace stavewise
