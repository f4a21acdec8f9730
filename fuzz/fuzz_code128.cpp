// Fuzz target for the Code 128 encoders: arbitrary data, every class; beyond
// the shared checks, the symbol structure and check character, and the text
// worked out independently from the data.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Code128Properties.h"
#include "EncoderProperties.h"
#include "code128/Code128A.h"
#include "code128/Code128B.h"
#include "code128/Code128C.h"

namespace stavewise::fuzz {
namespace {

// A fixed-set symbol draws each kept byte with one glyph, so its body and its
// text are the same characters: what is kept of the data, cut to 254.
template <class Encoder>
void checkFixedAB(FuzzedDataProvider& in, int startValue, bool (*keeps)(unsigned char),
                  char32_t (*glyph)(unsigned char)) {
    static const FontShape shape = code128Shape({startValue}, code128::MAX_DATA_AB);
    const std::string data = consumeData(in);
    const Symbol symbol = checkEncoder<Encoder>(shape, data);
    requireCode128Structure(symbol, 95);

    std::u32string expected;
    for (char c : data)
        if (keeps(static_cast<unsigned char>(c)) && expected.size() < code128::MAX_DATA_AB)
            expected.push_back(glyph(static_cast<unsigned char>(c)));
    require(symbol.codePoints.compare(1, symbol.codePoints.size() - 3, expected) == 0,
            "body draws the kept data, cut to 254", symbol.font);
    std::u32string text;
    require(decodeUTF8(symbol.text, text) && text == expected, "text is the body", symbol.text);
}

void checkCode128A(FuzzedDataProvider& in) {
    checkFixedAB<Code128A>(
        in, code128::START_A, [](unsigned char c) { return c <= 95; },
        [](unsigned char c) -> char32_t { return c < 31 ? c + 96 : c == 31 ? 227 : c; });
}

void checkCode128B(FuzzedDataProvider& in) {
    checkFixedAB<Code128B>(
        in, code128::START_B, [](unsigned char c) { return c >= 32 && c <= 127; },
        [](unsigned char c) -> char32_t { return c == 127 ? 227 : c; });
}

// Set C: the text is the first 253 digits with a leading "0" when their count
// is odd, and each body character is one pair of it.
void checkCode128C(FuzzedDataProvider& in) {
    static const FontShape shape = code128Shape({code128::START_C}, code128::MAX_DIGITS_C / 2 + 1);
    const std::string data = consumeData(in);
    const Symbol symbol = checkEncoder<Code128C>(shape, data);
    requireCode128Structure(symbol, 99);

    std::string digits;
    for (char c : data)
        if (c >= '0' && c <= '9' && digits.size() < code128::MAX_DIGITS_C) digits.push_back(c);
    if (digits.size() % 2 != 0) digits.insert(digits.begin(), '0');
    require(symbol.text == digits, "text is the digits, cut to 253 and made even", symbol.text);
    const std::vector<int> values = code128Values(symbol.codePoints);
    require(values.size() == digits.size() / 2 + 3, "one body character per pair", symbol.font);
    for (std::size_t i = 0; i < digits.size() / 2; ++i)
        require(values[i + 1] == (digits[2 * i] - '0') * 10 + (digits[2 * i + 1] - '0'), "pair values", symbol.font);
}

// One row per class; new classes of the family are added here.
constexpr ClassCheck CHECKS[] = {
    checkCode128A,
    checkCode128B,
    checkCode128C,
};

}  // namespace
}  // namespace stavewise::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return stavewise::fuzz::runOneOf(stavewise::fuzz::CHECKS, data, size);
}
