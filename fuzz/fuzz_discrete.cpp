// Fuzz target for the discrete symbologies without a family of their own:
// Codabar, ModifiedPlessy and POSTNET. Beyond the shared checks: the kept
// characters and their limits, the frame, and the modulo-10 check digits
// recomputed here (Luhn-style for Modified Plessey, plain sum for POSTNET).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "EncoderProperties.h"
#include "discrete/Codabar.h"
#include "discrete/ModifiedPlessy.h"
#include "discrete/POSTNET.h"

namespace stavewise::fuzz {
namespace {

std::string digitsOf(std::string_view data, std::size_t limit) {
    std::string t;
    for (char c : data)
        if (c >= '0' && c <= '9' && t.size() < limit) t.push_back(c);
    return t;
}

// Digits between "{" and "}".
FontShape framedDigits(std::size_t maxDigits) {
    return FontShape{{{'0', '9'}, {'{', '{'}, {'}', '}'}}, {U"{"}, {U"}"}, maxDigits + 2};
}

// Codabar (AIM USS Codabar): 0-9, - $ : / . + and the start/stop
// letters A..D. The encoder adds nothing: the data brings its own start/stop.
void checkCodabar(FuzzedDataProvider& in) {
    constexpr std::string_view SET = "0123456789ABCD-.$/+:";
    static const FontShape shape = [&] {
        FontShape s;
        for (char c : SET) s.alphabet.push_back({static_cast<unsigned char>(c), static_cast<unsigned char>(c)});
        s.maxCodePoints = 255;
        return s;
    }();
    const std::string data = consumeData(in);
    const Symbol symbol = checkEncoder<Codabar>(shape, data);
    std::string t;
    for (char c : data)
        if (SET.find(c) != std::string_view::npos && t.size() < 255) t.push_back(c);
    require(symbol.font == t, "font is the Codabar characters, cut to 255", symbol.font);
    require(symbol.text == t, "text is the font string", symbol.text);
}

// MSI / Modified Plessey modulo 10: from the rightmost digit every other digit
// is doubled (digit sum of the product), the others added as they are.
char plesseyCheck(std::string_view digits) {
    int sum = 0;
    bool doubled = true;
    for (std::size_t i = digits.size(); i-- > 0; doubled = !doubled) {
        const int d = digits[i] - '0';
        sum += doubled ? (2 * d) / 10 + (2 * d) % 10 : d;
    }
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

void checkModifiedPlessy(FuzzedDataProvider& in) {
    static const FontShape shape = framedDigits(16);
    const int option = consumeOption(in);
    const std::string data = consumeData(in);
    const Symbol symbol = checkEncoder<ModifiedPlessy>(shape, data, option);
    std::string t = digitsOf(data, option == 1 ? 15 : 16);
    if (option == 1) t.push_back(plesseyCheck(t));
    require(symbol.text == t, "text is the digits (15 and the check when on, else 16)", symbol.text);
    require(symbol.font == "{" + t + "}", "font is { text }", symbol.font);
}

void checkPOSTNET(FuzzedDataProvider& in) {
    static const FontShape shape = framedDigits(12);
    const std::string data = consumeData(in);
    const Symbol symbol = checkEncoder<POSTNET>(shape, data);
    std::string t = digitsOf(data, 11);
    int sum = 0;
    for (char c : t) sum += c - '0';
    t.push_back(static_cast<char>('0' + (10 - sum % 10) % 10));
    require(symbol.text == t, "text is up to 11 digits and the check digit", symbol.text);
    require(symbol.font == "{" + t + "}", "font is { text }", symbol.font);
}

constexpr ClassCheck CHECKS[] = {
    checkCodabar,
    checkModifiedPlessy,
    checkPOSTNET,
};

}  // namespace
}  // namespace stavewise::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return stavewise::fuzz::runOneOf(stavewise::fuzz::CHECKS, data, size);
}
