// Fuzz target for the two-of-five family: I2of5, ITF14 and Industrial2of5.
// Beyond the shared checks: the digit string built here (255-digit filter,
// check digit under weights 3, 1, 3, ... from the right, a leading "0" for an
// even count), each pair character read back, and the start/stop pairs.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "EncoderProperties.h"
#include "twoof5/I2of5.h"
#include "twoof5/ITF14.h"
#include "twoof5/Industrial2of5.h"

namespace stavewise::fuzz {
namespace {

std::string digitsOf(std::string_view data, std::size_t limit) {
    std::string t;
    for (char c : data)
        if (c >= '0' && c <= '9' && t.size() < limit) t.push_back(c);
    return t;
}

char weightedCheck(std::string_view digits) {
    int sum = 0;
    int weight = 3;
    for (std::size_t i = digits.size(); i-- > 0; weight = 4 - weight) sum += weight * (digits[i] - '0');
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

// The interleaved digit string: the check digit when on, then a leading "0"
// when the count is odd.
std::string interleavedDigits(std::string_view data, int checkOption) {
    std::string b = digitsOf(data, 255);
    if (checkOption == 1) b.push_back(weightedCheck(b));
    if (b.size() % 2 != 0) b.insert(b.begin(), '0');
    return b;
}

// Pair values 0..90 are code points 32..122, 91..99 are 191..199.
FontShape interleavedShape(std::u32string start, std::u32string stop) {
    return FontShape{{{32, 122}, {191, 199}, {start[0], start[0]}, {stop[0], stop[0]}}, {start}, {stop}, 128 + 2};
}

void requireInterleaved(const Symbol& symbol, const std::string& b) {
    require(symbol.text == b, "text is the even digit string (check digit, leading 0)", symbol.text);
    const std::u32string& cp = symbol.codePoints;
    require(cp.size() == b.size() / 2 + 2, "one character per digit pair", symbol.font);
    for (std::size_t i = 0; i < b.size() / 2; ++i) {
        const char32_t p = cp[i + 1];
        const int value = p <= 122 ? static_cast<int>(p) - 32 : static_cast<int>(p) - 100;
        require(value == (b[2 * i] - '0') * 10 + (b[2 * i + 1] - '0'), "pair characters", symbol.font);
    }
}

void checkI2of5(FuzzedDataProvider& in) {
    static const FontShape shape = interleavedShape(U"{", U"}");
    const int option = consumeOption(in);
    const std::string data = consumeData(in);
    const Symbol symbol = checkEncoder<I2of5>(shape, data, option);
    requireInterleaved(symbol, interleavedDigits(data, option));
}

void checkITF14(FuzzedDataProvider& in) {
    static const FontShape topBottom = interleavedShape(U"{", U"}");
    static const FontShape rectangle = interleavedShape(U"|", U"~");
    const int check = consumeOption(in);
    const int bearer = consumeOption(in);
    const std::string data = consumeData(in);
    const Symbol symbol = checkEncoder<ITF14>(bearer == 1 ? rectangle : topBottom, data, check, bearer);
    requireInterleaved(symbol, interleavedDigits(data, check));
}

void checkIndustrial2of5(FuzzedDataProvider& in) {
    static const FontShape shape{{{'0', '9'}, {'{', '{'}, {'}', '}'}}, {U"{"}, {U"}"}, 255 + 2};
    const int option = consumeOption(in);
    const std::string data = consumeData(in);
    const Symbol symbol = checkEncoder<Industrial2of5>(shape, data, option);
    std::string t = digitsOf(data, option == 1 ? 254 : 255);
    if (option == 1) t.push_back(weightedCheck(t));
    require(symbol.text == t, "text is the digits (254 and the check when on, else 255)", symbol.text);
    require(symbol.font == "{" + t + "}", "font is { text }", symbol.font);
}

constexpr ClassCheck CHECKS[] = {
    checkI2of5,
    checkITF14,
    checkIndustrial2of5,
};

}  // namespace
}  // namespace stavewise::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return stavewise::fuzz::runOneOf(stavewise::fuzz::CHECKS, data, size);
}
