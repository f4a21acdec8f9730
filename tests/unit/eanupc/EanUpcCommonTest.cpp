// The family's shared rules: parity tables, digit filter and fitting, check
// digit, UPC-E zero suppression, and the numbers in words that the encoders
// work on.
#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "common/AppendBuffer.h"
#include "eanupc/EanUpcCommon.h"

namespace stavewise::eanupc {
namespace {

template <std::size_t N>
std::string pattern(const ParityRow<N>& row) {
    std::string s;
    for (std::uint8_t p : row) s.push_back(p == G ? 'G' : 'L');
    return s;
}

int countG(const std::string& s) {
    int n = 0;
    for (char c : s) n += c == 'G';
    return n;
}

TEST(EanUpcParity, Ean13RowsAsPublished) {
    EXPECT_EQ(pattern(EAN13_PARITY[0]), "LLLLLL");  // UPC-A's left half
    EXPECT_EQ(pattern(EAN13_PARITY[4]), "LGLLGG");
    for (std::size_t d = 1; d < 10; ++d) {
        SCOPED_TRACE(d);
        const std::string row = pattern(EAN13_PARITY[d]);
        EXPECT_EQ(row[0], 'L');
        EXPECT_EQ(countG(row), 3);
        for (std::size_t e = 0; e < d; ++e) EXPECT_NE(row, pattern(EAN13_PARITY[e])) << "row " << e;
    }
}

TEST(EanUpcParity, UpceRowsAsPublished) {
    EXPECT_EQ(pattern(UPCE_PARITY[0][0]), "GGGLLL");
    EXPECT_EQ(pattern(UPCE_PARITY[5][0]), "GLLGGL");
    EXPECT_EQ(pattern(UPCE_PARITY[7][0]), "GLGLGL");
    for (std::size_t c = 0; c < 10; ++c) {
        SCOPED_TRACE(c);
        const std::string ns0 = pattern(UPCE_PARITY[c][0]);
        EXPECT_EQ(ns0[0], 'G');
        EXPECT_EQ(countG(ns0), 3);
        for (std::size_t e = 0; e < c; ++e) EXPECT_NE(ns0, pattern(UPCE_PARITY[e][0])) << "row " << e;
        // Number system 1 is the complement of number system 0.
        std::string ns1 = pattern(UPCE_PARITY[c][1]);
        for (std::size_t j = 0; j < 6; ++j) EXPECT_NE(ns1[j], ns0[j]) << "column " << j;
    }
}

// The three tables of ISO/IEC 15420 are typed in separately; these identities
// between them catch a slip in any one: number system 1 of UPC-E uses the
// EAN-13 leading-digit patterns (except for 0, which EAN-13 gives to UPC-A),
// and the five-digit add-on uses the last five columns of UPC-E's number
// system 0.
TEST(EanUpcParity, TablesAgreeWithEachOther) {
    for (std::size_t d = 1; d < 10; ++d) EXPECT_EQ(pattern(UPCE_PARITY[d][1]), pattern(EAN13_PARITY[d])) << d;
    for (std::size_t k = 0; k < 10; ++k) EXPECT_EQ(pattern(EXT5_PARITY[k]), pattern(UPCE_PARITY[k][0]).substr(1)) << k;
}

TEST(EanUpcParity, AddOnRows) {
    // Two digits: bit 1 of value % 4 for the first digit, bit 0 for the second.
    for (std::size_t r = 0; r < 4; ++r) {
        EXPECT_EQ(EXT2_PARITY[r][0], (r >> 1) & 1 ? G : L) << r;
        EXPECT_EQ(EXT2_PARITY[r][1], r & 1 ? G : L) << r;
    }
    EXPECT_EQ(pattern(EXT5_PARITY[0]), "GGLLL");
    EXPECT_EQ(pattern(EXT5_PARITY[1]), "GLGLL");
    EXPECT_EQ(pattern(EXT5_PARITY[3]), "GLLLG");
    for (std::size_t k = 0; k < 10; ++k) EXPECT_EQ(countG(pattern(EXT5_PARITY[k])), 2) << k;
}

TEST(EanUpcInput, FilterAndFit) {
    struct Row {
        const char* name;
        std::string data;
        std::size_t count;
        std::string fitted;
    };
    const std::vector<Row> rows = {
        {"empty", "", 6, "000000"},
        {"no digits", "abc -+\x7f", 2, "00"},
        {"padded at the front", "12ab3", 12, "000000000123"},
        {"exact", "12345", 5, "12345"},
        {"cut at the back", "1234567", 5, "12345"},
        {"control and UTF-8 bytes dropped", std::string("1\0" "2\n3\xC3\xA9" "4\xFF", 9), 4, "1234"},
        {"a long run of separators", std::string(1000, '-') + "7", 7, "0000007"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(fitDigits(filterDigits(row.data), row.count), row.fitted);
    }
}

TEST(EanUpcCheckDigit, HandWorked) {
    // 400638133393 with weights 1, 3, 1, ...: 89, check 1.
    EXPECT_EQ(checkDigit("400638133393", EAN13_FIRST_WEIGHT), '1');
    // 03600029145 with weights 3, 1, 3, ...: 58, check 2.
    EXPECT_EQ(checkDigit("03600029145", UPCA_FIRST_WEIGHT), '2');
    EXPECT_EQ(checkDigit("", UPCA_FIRST_WEIGHT), '0');
    // A very long string must not overflow: 1,000,000 nines with weights
    // alternating from 3 sum to 500000 * 36 = 18,000,000, check 0.
    EXPECT_EQ(checkDigit(std::string(1000000, '9'), UPCA_FIRST_WEIGHT), '0');
}

TEST(EanUpcCheckDigit, CompletesEveryRandomEan13) {
    std::mt19937 random(15420);
    std::uniform_int_distribution<int> digit(0, 9);
    std::vector<int> seen(10, 0);
    for (int n = 0; n < 5000; ++n) {
        std::string s;
        for (int i = 0; i < 12; ++i) s.push_back(static_cast<char>('0' + digit(random)));
        const char c = checkDigit(s, EAN13_FIRST_WEIGHT);
        ASSERT_GE(c, '0');
        ASSERT_LE(c, '9');
        ++seen[static_cast<std::size_t>(c - '0')];

        // ISO/IEC 15420: from the check digit leftwards the weights are 1, 3,
        // 1, ...; the weighted sum of all 13 digits is a multiple of 10.
        const std::string all = s + c;
        int sum = 0;
        for (std::size_t i = 0; i < all.size(); ++i) sum += (all[i] - '0') * ((12 - i) % 2 == 0 ? 1 : 3);
        ASSERT_EQ(sum % 10, 0) << all;

        // A UPC-A number is the EAN-13 number with a leading 0.
        ASSERT_EQ(checkDigit(s.substr(1), UPCA_FIRST_WEIGHT), checkDigit("0" + s.substr(1), EAN13_FIRST_WEIGHT)) << s;
    }
    for (int count : seen) EXPECT_GT(count, 0);
}

template <std::size_t N>
std::string fittedText(std::string_view data) {
    AppendBuffer out;
    appendNumber<N>(out, fittedNumber<N>(data));
    return out.str();
}

// Data that begins with the digits is loaded as it is, other data is fitted
// byte by byte; both must give what filtering and fitting the string gives.
// The rows put digits, their neighbours '/' and ':', and other bytes on each
// side of the eight-byte words the loads and digit tests use.
TEST(EanUpcWords, FittedNumberIsTheFilteredAndFittedData) {
    const std::vector<std::string> rows = {
        "",
        "7",
        "12",
        "12345",
        "123456",
        "1234567",
        "12345678",
        "12345678901",
        "123456789012",
        "1234567890123",
        "99999999999999999999",
        "1/345678901234",
        "1234567:901234",
        "12345678901/34",
        "123456789012:",
        "a23456789012",
        "1234567890a2",
        "12345 67890123",
        std::string("123\0" "4567890123", 14),
        "\xC3\xA9" "123456789012",
        "123456789012\xFF",
        "\xB1\xB2\xB3\xB4\xB5\xB6\xB7\xB8\xB9\xB0\xB1\xB2",  // digits with the high bit set
    };
    for (const std::string& data : rows) {
        SCOPED_TRACE(data);
        EXPECT_EQ(fittedText<2>(data), fitDigits(filterDigits(data), 2));
        EXPECT_EQ(fittedText<5>(data), fitDigits(filterDigits(data), 5));
        EXPECT_EQ(fittedText<6>(data), fitDigits(filterDigits(data), 6));
        EXPECT_EQ(fittedText<7>(data), fitDigits(filterDigits(data), 7));
        EXPECT_EQ(fittedText<11>(data), fitDigits(filterDigits(data), 11));
        EXPECT_EQ(fittedText<12>(data), fitDigits(filterDigits(data), 12));
    }
}

// The check digit summed in one word follows the rule of checkDigit, the
// largest sums (all nines) included.
TEST(EanUpcWords, CheckCharacterIsTheCheckDigit) {
    std::mt19937 random(15420);
    std::uniform_int_distribution<int> digit(0, 9);
    for (int n = 0; n < 5000; ++n) {
        std::string s(12, n == 0 ? '9' : '0');
        if (n > 1)
            for (char& c : s) c = static_cast<char>('0' + digit(random));
        SCOPED_TRACE(s);
        EXPECT_EQ(checkCharacter<12>(loadNumber<12>(s.data())), checkDigit(s, EAN13_FIRST_WEIGHT));
        EXPECT_EQ(checkCharacter<11>(loadNumber<11>(s.data())), checkDigit(s.substr(0, 11), UPCA_FIRST_WEIGHT));
        EXPECT_EQ(checkCharacter<7>(loadNumber<7>(s.data())), checkDigit(s.substr(0, 7), UPCA_FIRST_WEIGHT));
    }
}

TEST(EanUpcUpce, ExpansionByLastDigit) {
    struct Row {
        std::string six;
        std::string upca;
        std::string canonical;  // number system digit and six digits
    };
    const std::vector<Row> rows = {
        {"123450", "01200000345", "0123450"},  // 0-2: 0 d1 d2 d6 0000 d3 d4 d5
        {"654321", "06510000432", "0654321"},
        {"123452", "01220000345", "0123452"},
        {"123453", "01230000045", "0123453"},  // 3: 0 d1 d2 d3 00000 d4 d5
        {"123444", "01234000004", "0123444"},  // 4: 0 d1 d2 d3 d4 00000 d5
        {"123455", "01234500005", "0123455"},  // 5-9: 0 d1 d2 d3 d4 d5 0000 d6
        {"123456", "01234500006", "0123456"},
        {"123457", "01234500007", "0123457"},
        {"123458", "01234500008", "0123458"},
        {"123459", "01234500009", "0123459"},
        // Non-canonical: the same UPC-A number has a shorter zero rule.
        {"120453", "01200000045", "0120450"},  // 3 with d3 of 0..2
        {"121453", "01210000045", "0120451"},
        {"122453", "01220000045", "0120452"},
        {"123054", "01230000005", "0123053"},  // 4 with d4 = 0
        {"123405", "01234000005", "0123454"},  // 5-9 with d5 = 0
        {"100005", "01000000005", "0100050"},  // twice shortened
        {"000005", "00000000005", "0000050"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.six);
        EXPECT_EQ(expandUpce(row.six), row.upca);
        EXPECT_EQ(compressUpca(row.upca), row.canonical);
    }
}

// Over all million inputs: compression keeps the UPC-A number, gives back
// canonical data unchanged and changes exactly the non-canonical kinds.
TEST(EanUpcUpce, CompressionIsCanonicalForEveryInput) {
    std::string six = "000000";
    int changed = 0;
    for (int n = 0; n < 1000000; ++n) {
        for (int i = 5, v = n; i >= 0; --i, v /= 10) six[static_cast<std::size_t>(i)] = static_cast<char>('0' + v % 10);
        const std::string upca = expandUpce(six);
        const std::string z = compressUpca(upca);
        ASSERT_EQ(z.size(), 7u);
        ASSERT_EQ(z[0], '0');
        ASSERT_EQ(expandUpce(z.substr(1)), upca) << six;
        const char last = six[5];
        const bool nonCanonical = (last == '3' && six[2] <= '2') || (last == '4' && six[3] == '0') ||
                                  (last >= '5' && six[4] == '0');
        ASSERT_EQ(z.substr(1) != six, nonCanonical) << six;
        changed += nonCanonical;
    }
    // Counted by hand (10^4 choices for the four other digits each time):
    // last digit 3: 3 of 10 d3 values * 10^4 others = 30,000;
    // last digit 4: 1 of 10 d4 values * 10^4 = 10,000;
    // last digits 5-9: 5 * 1 of 10 d5 values * 10^4 = 50,000.
    EXPECT_EQ(changed, 90000);
}

}  // namespace
}  // namespace stavewise::eanupc
