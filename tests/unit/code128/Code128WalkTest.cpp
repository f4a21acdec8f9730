// The set B walk classifies short data eight bytes at a time and longer data
// byte by byte; both must agree with the byte table for every byte value in
// every position of a word.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "code128/Code128Common.h"

namespace stavewise::code128 {
namespace {

TEST(Code128Walk, EightByteClassesMatchTable) {
    for (unsigned value = 0; value < 256; ++value) {
        for (int lane = 0; lane < 8; ++lane) {
            for (const char filler : {'A', '5', '\x01', '\xea'}) {
                char bytes[8];
                std::memset(bytes, filler, sizeof bytes);
                bytes[lane] = static_cast<char>(value);
                std::uint64_t word;
                std::memcpy(&word, bytes, sizeof word);
                const ByteClasses classes = classifyEight(word);
                for (int j = 0; j < 8; ++j) {
                    SCOPED_TRACE(testing::Message() << "byte " << value << " in lane " << lane << ", filler "
                                                    << static_cast<int>(static_cast<unsigned char>(filler)) << ", lane " << j);
                    const unsigned char byteClass = BYTE_CLASS[static_cast<unsigned char>(bytes[j])];
                    EXPECT_EQ((classes.digits >> j) & 1, byteClass == BYTE_DIGIT ? 1u : 0u);
                    EXPECT_EQ((classes.other >> j) & 1, byteClass == BYTE_OTHER ? 1u : 0u);
                }
            }
        }
    }
}

// Each length in a buffer of exactly that size, so that the sanitizer builds
// catch a read past the data.
TEST(Code128Walk, ShortWordsReadOnlyTheData) {
    const char text[] = "0123456789ABCDEFG";
    for (std::size_t n = 1; n <= 17; ++n) {
        const std::unique_ptr<char[]> buffer(new char[n]);
        std::memcpy(buffer.get(), text, n);
        const char* const data = buffer.get();
        for (std::size_t k = 0; k < n; k += 8) {
            SCOPED_TRACE(testing::Message() << "n " << n << ", k " << k);
            std::uint64_t expected = 0;
            for (std::size_t j = k; j < n && j < k + 8; ++j)
                expected |= std::uint64_t{static_cast<unsigned char>(data[j])} << (8 * (j - k));
            EXPECT_EQ(loadUpToEight(data, k, n), expected);
        }
    }
}

}  // namespace
}  // namespace stavewise::code128
