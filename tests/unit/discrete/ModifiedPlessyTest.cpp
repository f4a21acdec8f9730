// Modified Plessey with its modulo-10 check digit. Hand calculations: collect
// the last, third-last, ... digits in order, double that number, add its
// digits to the other digits; check = 10 - sum mod 10, or 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "discrete/ModifiedPlessy.h"
#include "support/EncoderCheck.h"

namespace stavewise {
namespace {

TEST(ModifiedPlessy, Symbols) {
    struct Row {
        const char* name;
        std::string data;
        int checkDigit;
        std::string text;  // the font string is "{" + text + "}"
    };
    const std::vector<Row> rows = {
        // "1357" * 2 = 2714 -> 14, + 6+4+2 = 26 -> 4
        {"check on", "1234567", 1, "12345674"},
        {"check off", "1234567", 0, "1234567"},
        {"empty, check off", "", 0, ""},
        {"empty, check on", "", 1, "0"},  // nothing collected reads as 0
        {"5", "5", 1, "59"},              // 10 -> 1 -> 9
        {"0", "0", 1, "00"},              // 0 -> 0
        // "99999999" * 2 = 199999998 -> 72, + 7*9 = 135 -> 5
        {"fifteen nines", std::string(15, '9'), 1, std::string(15, '9') + "5"},
        // 17 digits, check off: cut to 16
        {"17 digits, check off", "12345678901234567", 0, "1234567890123456"},
        // cut to 15: "13579135" * 2 = 27158270 -> 32, + 4+2+0+8+6+4+2 = 58 -> 2
        {"17 digits, check on", "12345678901234567", 1, "1234567890123452"},
        {"16 digits, check on drops the 16th", "1234567890123456", 1, "1234567890123452"},
        {"non-digits dropped", "12-34 a\xC3\xA9", 0, "1234"},
        {"option 2 is off", "1234567", 2, "1234567"},
        {"option -1 is off", "1234567", -1, "1234567"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        stavewise::test::expectEncodes(ModifiedPlessy(row.data, row.checkDigit), "{" + row.text + "}", row.text);
    }
}

// The check digit as the symbology defines it, with the collected digits read
// as a number and doubled, for comparison with the encoder's digit-wise sum.
char collectAndDouble(const std::string& digits) {
    std::string collected;
    int sum = 0;
    bool collect = true;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it, collect = !collect) {
        if (collect)
            collected.insert(collected.begin(), *it);
        else
            sum += *it - '0';
    }
    const long long doubled = 2 * (collected.empty() ? 0 : std::stoll(collected));
    for (char c : std::to_string(doubled)) sum += c - '0';
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

TEST(ModifiedPlessy, CheckDigitMatchesCollectAndDouble) {
    ModifiedPlessy encoder("", 1);
    // Every string of up to four digits, leading zeros included.
    for (int length = 0; length <= 4; ++length) {
        int count = 1;
        for (int i = 0; i < length; ++i) count *= 10;
        for (int n = 0; n < count; ++n) {
            std::string digits(static_cast<std::size_t>(length), '0');
            for (int k = length - 1, v = n; k >= 0; --k, v /= 10) digits[k] = static_cast<char>('0' + v % 10);
            ASSERT_EQ(encoder.generateCheckDigit(digits), collectAndDouble(digits)) << digits;
        }
    }
    // Long strings, up to the 15 digits encode passes.
    unsigned long long x = 88172645463325252ull;
    for (int i = 0; i < 2000; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        const std::string digits = std::to_string(x).substr(0, 5 + i % 11);
        ASSERT_EQ(encoder.generateCheckDigit(digits), collectAndDouble(digits)) << digits;
    }
}

}  // namespace
}  // namespace stavewise
