// The set B walk classifies short data eight bytes at a time and longer data
// byte by byte; both must agree with the byte table for every byte value in
// every position of a word.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "code128/Code128Common.h"
#include "support/Process.h"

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

TEST(Code128Walk, ShortWordTestsMatchTable) {
    for (unsigned value = 0; value < 256; ++value) {
        for (int lane = 0; lane < 8; ++lane) {
            for (const char filler : {'A', '5', ' ', '~'}) {
                char bytes[8];
                std::memset(bytes, filler, sizeof bytes);
                bytes[lane] = static_cast<char>(value);
                const std::uint64_t word = loadLittle(bytes);
                SCOPED_TRACE(testing::Message() << "byte " << value << " in lane " << lane << ", filler " << filler);
                EXPECT_EQ(unprintableBytes(word) != 0, BYTE_CLASS[value] == BYTE_OTHER);
                if (value < 128) {
                    EXPECT_EQ(gatherHighBits(asciiDigitBytes(word)), gatherHighBits(digitBytes(word)));
                }
            }
        }
    }
}

// Data the short path takes (printable ASCII up to 24 and 32 bytes) and data
// around it must give what the general walk gives for the filtered data:
// digit runs of 7 to 33 at every offset, pairs with two-byte glyphs (95..99),
// and lengths from 0 to 40. Each in a buffer of exactly its size, so that the
// sanitizer builds catch a read past the data.
TEST(Code128Walk, ShortDataMatchesGeneralWalk) {
    std::vector<std::string> rows;
    const std::string letters = "AbZ~ !x";
    for (std::size_t run : {7u, 8u, 9u, 10u, 15u, 16u, 17u, 18u, 24u, 25u, 32u, 33u})
        for (std::size_t before = 0; before <= 9; ++before)
            for (std::size_t after : {0u, 1u, 3u}) {
                std::string row = letters.substr(0, before % letters.size()) + std::string(before / 7, 'Q');
                for (std::size_t j = 0; j < run; ++j) row.push_back(static_cast<char>('0' + (j * 7 + before) % 10));
                row += letters.substr(0, after);
                rows.push_back(row);
                rows.push_back(std::string(run, '9') + row);  // pairs 99, Code C's glyph
                rows.push_back(row + "5" + std::string(run, '7'));
            }
    std::uint32_t seed = 12345;
    const std::string alphabet = "0123456789012345678995979899ABCxyz .~\t\x7f\x80";
    for (int r = 0; r < 3000; ++r) {
        seed = seed * 1103515245u + 12345u;
        std::string row(seed >> 26, ' ');
        for (char& c : row) {
            seed = seed * 1103515245u + 12345u;
            c = alphabet[(seed >> 16) % alphabet.size()];
        }
        rows.push_back(row);
    }
    for (const std::string& row : rows) {
        SCOPED_TRACE(test::hex(row));
        const std::unique_ptr<char[]> buffer(new char[row.size()]);
        std::memcpy(buffer.get(), row.data(), row.size());
        AppendBuffer font;
        AppendBuffer text;
        appendAuto(std::string_view(buffer.get(), row.size()), font, text);
        const std::string filtered = filterAuto(row).substr(0, MAX_DATA_AB);
        AppendBuffer expected;
        appendAutoSymbol(expected, filtered, detectAllNumbers(filtered, /*markersAllowed=*/false, /*evenRunsOnly=*/true));
        EXPECT_EQ(test::hex(font.str()), test::hex(expected.str()));
        EXPECT_EQ(test::hex(text.str()), test::hex(filtered));
    }
}

}  // namespace
}  // namespace stavewise::code128
