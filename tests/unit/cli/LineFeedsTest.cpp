// Batch mode splits its input at the line feeds of 64-byte blocks; the vector
// scan must find exactly the byte loop's, for every count, and never a line
// feed at or past the count.
#include <gtest/gtest.h>

#include <cstdint>

#include "cli/LineFeeds.h"

namespace stavewise::cli {
namespace {

TEST(LineFeeds, EveryCountAndPosition) {
    char block[LINE_FEED_BLOCK];
    std::uint32_t seed = 99;
    for (int r = 0; r < 2000; ++r) {
        for (char& c : block) {
            seed = seed * 1103515245u + 12345u;
            // Mostly line feeds in some rows, none in others, and bytes that
            // differ from a line feed in one bit.
            const unsigned pick = (seed >> 16) % 8;
            c = pick < static_cast<unsigned>(r % 5) ? '\n' : pick == 7 ? '\x8a' : pick == 6 ? '\x0b' : 'x';
        }
        for (std::size_t count = 0; count <= LINE_FEED_BLOCK + 1; ++count) {
            SCOPED_TRACE(testing::Message() << "row " << r << ", count " << count);
            const std::uint64_t feeds = lineFeedsByByte(block, count);
            if (count < LINE_FEED_BLOCK) {
                EXPECT_EQ(feeds >> count, 0u);
            }
#if defined(__SSE2__)
            EXPECT_EQ(lineFeedsByVector(block, count), feeds);
#endif
            EXPECT_EQ(lineFeeds(block, count), feeds);
        }
    }
}

}  // namespace
}  // namespace stavewise::cli
