// The set B walk classifies short data eight bytes at a time and longer data
// byte by byte; both must agree with the byte table for every byte value in
// every position of a word.
#include <gtest/gtest.h>

#include <algorithm>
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

// The short walk's remainder by multiplication, for every sum it can meet.
TEST(Code128Walk, ShortCheckValueIsTheRemainder) {
    for (std::uint32_t sum = 0; sum < SHORT_CHECK_SUM_LIMIT; ++sum)
        ASSERT_EQ(shortCheckValue(sum), static_cast<int>(sum % CHECK_MODULUS)) << sum;
}

// Data the short walk takes (printable ASCII up to 32 bytes) and data around
// it must give what the general walk gives for the filtered data: digit runs
// of 7 to 33 at every offset, pairs with two-byte glyphs (95..99), and lengths
// from 0 to 40. appendAuto() gets each in a buffer of exactly its size, so
// that the sanitizer builds catch a read past the data; the padded entry and
// the byte-by-byte steps get it followed by digits, which must not be taken
// for data.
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
    // Three stretches, the most 32 bytes hold, one of them all 95..99 pairs.
    rows.push_back("12345678A95969798B87654321");
    rows.push_back("1234567890123456X9999999999");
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
        const std::string filtered = filterAuto(row).substr(0, MAX_DATA_AB);
        AppendBuffer expected;
        appendAutoSymbol(expected, filtered, detectAllNumbers(filtered, /*markersAllowed=*/false, /*evenRunsOnly=*/true));
        const auto check = [&](const char* entry, const auto& append) {
            SCOPED_TRACE(entry);
            AppendBuffer font;
            AppendBuffer text;
            append(font, text);
            EXPECT_EQ(test::hex(font.str()), test::hex(expected.str()));
            EXPECT_EQ(test::hex(text.str()), test::hex(filtered));
        };
        const std::unique_ptr<char[]> exact(new char[row.size()]);
        std::memcpy(exact.get(), row.data(), row.size());
        check("appendAuto", [&](AppendBuffer& font, AppendBuffer& text) {
            appendAuto(std::string_view(exact.get(), row.size()), font, text);
        });
        std::string padded = row + std::string(SHORT_READ, '8');
        check("appendAutoPadded", [&](AppendBuffer& font, AppendBuffer& text) {
            appendAutoPadded(std::string_view(padded.data(), row.size()), font, text, /*withText=*/true);
        });
        const bool shortRow = row.size() <= SHORT_MAX && std::all_of(row.begin(), row.end(), [](char c) {
                                  return c >= ' ' && c <= '~';
                              });
        if (shortRow)
            check("byte steps", [&](AppendBuffer& font, AppendBuffer& text) {
                EXPECT_TRUE(appendShortAuto<ScalarSteps>(padded.data(), row.size(), font, text, /*withText=*/true));
            });
    }
}

#if defined(__SSE2__)
// The vector steps against the byte-by-byte ones, on every byte value in
// every position, every size and every stretch start.
TEST(Code128Walk, VectorStepsMatchByteSteps) {
    std::uint32_t seed = 4321;
    const auto next = [&seed] { return seed = seed * 1103515245u + 12345u, seed >> 16; };
    char p[SHORT_READ];
    for (int r = 0; r < 20000; ++r) {
        for (char& c : p) c = static_cast<char>(r < 256 ? (next() % 3 == 0 ? r : '0' + next() % 10) : next());
        const std::size_t n = next() % (SHORT_MAX + 1);
        SCOPED_TRACE(testing::Message() << "row " << r << ", n " << n << ", " << test::hex(std::string(p, n)));
        const scalar::ShortBytes bytes(p, n);
        const sse2::ShortBytes vectors(p, n);
        EXPECT_EQ(vectors.printable(), bytes.printable());
        EXPECT_EQ(vectors.digits(), bytes.digits());
        EXPECT_EQ(vectors.weightedSum(), bytes.weightedSum());
        for (std::size_t from = 0; from <= SHORT_MAX; ++from) EXPECT_EQ(vectors.sumFrom(from), bytes.sumFrom(from));
    }
    for (int r = 0; r < 20000; ++r) {
        for (char& c : p) c = static_cast<char>('0' + next() % 10);
        const std::size_t count = 2 * (1 + next() % 8);
        const long first = 8 * (next() % 3);
        const long tensWeight = 9 * (1 + next() % 40) + 10;
        SCOPED_TRACE(testing::Message() << std::string(p, count) << ", first " << first << ", tens weight " << tensWeight);
        char scalarOut[16] = {};
        char vectorOut[16] = {};
        long scalarSum = 7;
        long vectorSum = 7;
        int scalarValues[8];
        int vectorValues[8];
        const char* scalarEnd = scalar::appendPairBlock(scalarOut, p, count, first, tensWeight, scalarSum, scalarValues);
        const char* vectorEnd = sse2::appendPairBlock(vectorOut, p, count, first, tensWeight, vectorSum, vectorValues);
        EXPECT_EQ(vectorSum, scalarSum);
        ASSERT_EQ(vectorEnd == nullptr, scalarEnd == nullptr);
        if (scalarEnd != nullptr) {
            EXPECT_EQ(vectorEnd - vectorOut, scalarEnd - scalarOut);
            EXPECT_EQ(std::string(vectorOut, count / 2), std::string(scalarOut, count / 2));
        } else {
            for (std::size_t k = 0; k < count / 2; ++k) EXPECT_EQ(vectorValues[k], scalarValues[k]);
        }
    }
}
#endif

}  // namespace
}  // namespace stavewise::code128
