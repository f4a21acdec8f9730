// Fuzz target for the EAN/UPC family: EAN13, UPCA, EAN8, UPCE, EXT2 and
// EXT5. Beyond the shared checks: the text is all digits of the right count
// with its GS1 check digit (UPC-E: that of its expanded UPC-A number), the
// digits are the data fitted to length, and the font string is read back
// glyph by glyph against the text, with the parity patterns of ISO/IEC 15420.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "EncoderProperties.h"
#include "eanupc/EAN13.h"
#include "eanupc/EAN8.h"
#include "eanupc/EXT2.h"
#include "eanupc/EXT5.h"
#include "eanupc/UPCA.h"
#include "eanupc/UPCE.h"

namespace stavewise::fuzz {
namespace {

// Glyph sets of the EAN/UPC fonts: digit d is base + d.
constexpr char L_SET = '0', G_SET = 'o', R_SET = 'a', OUTSIDE = '!', UPCA_FIRST = 'A', UPCA_CHECK = 'r';

// The first n digits of the data, zeros in front when fewer.
std::string fitted(std::string_view data, std::size_t n) {
    std::string t;
    for (char c : data)
        if (c >= '0' && c <= '9' && t.size() < n) t.push_back(c);
    return std::string(n - t.size(), '0') + t;
}

std::string glyphs(std::string_view digits, char base) {
    std::string out;
    for (char d : digits) out.push_back(static_cast<char>(base + (d - '0')));
    return out;
}

// Digits in L or G glyphs by a pattern of 'L' and 'G'.
std::string byParity(std::string_view digits, std::string_view pattern) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) out += glyphs(digits.substr(i, 1), pattern[i] == 'G' ? G_SET : L_SET);
    return out;
}

char outside(char digit) { return static_cast<char>(OUTSIDE + (digit - '0')); }

// The EAN/UPC fonts use ASCII only, one byte per glyph.
FontShape eanShape(std::size_t maxCodePoints) { return FontShape{{{33, 126}}, {}, {}, maxCodePoints}; }

void requireLength(std::string_view text, std::size_t n) {
    require(text.size() == n, "text has the symbology's digit count", text);
}

void checkEAN13(FuzzedDataProvider& in) {
    // ISO/IEC 15420, the left-half parity patterns by the leading digit.
    static constexpr std::string_view LEADING[] = {"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
                                                   "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"};
    static const FontShape shape = eanShape(16);
    const int option = consumeOption(in);
    const std::string data = consumeData(in);
    const Symbol symbol = checkEncoder<EAN13>(shape, data, option);
    const std::string& s = symbol.text;
    requireLength(s, 13);
    requireDigitsWithGs1CheckDigit(s);
    require(s.compare(0, 12, fitted(data, 12)) == 0, "text begins with the data fitted to 12 digits", s);
    const std::string body = "[" + byParity(s.substr(1, 6), LEADING[s[0] - '0']) + "-" + glyphs(s.substr(7), R_SET) + "]";
    require(symbol.font == (option == 1 ? std::string(1, outside(s[0])) : "") + body,
            "font is the guards, L/G left half by the first digit, R right half", symbol.font);
}

void checkUPCA(FuzzedDataProvider& in) {
    static const FontShape shape = eanShape(17);
    const int option = consumeOption(in);
    const std::string data = consumeData(in);
    const Symbol symbol = checkEncoder<UPCA>(shape, data, option);
    const std::string& s = symbol.text;
    requireLength(s, 12);
    requireDigitsWithGs1CheckDigit(s);
    require(s.compare(0, 11, fitted(data, 11)) == 0, "text begins with the data fitted to 11 digits", s);
    const std::string expected =
        option == 1 ? std::string(1, outside(s[0])) + "[" + glyphs(s.substr(0, 1), UPCA_FIRST) +
                          glyphs(s.substr(1, 5), L_SET) + "-" + glyphs(s.substr(6, 5), R_SET) +
                          glyphs(s.substr(11), UPCA_CHECK) + "]" + outside(s[11])
                    : "[" + glyphs(s.substr(0, 6), L_SET) + "-" + glyphs(s.substr(6), R_SET) + "]";
    require(symbol.font == expected, "font is the UPC-A layout of the text", symbol.font);
}

void checkEAN8(FuzzedDataProvider& in) {
    static const FontShape shape = eanShape(11);
    const int option = consumeOption(in);
    const std::string data = consumeData(in);
    const Symbol symbol = checkEncoder<EAN8>(shape, data, option);
    const std::string& s = symbol.text;
    requireLength(s, 8);
    requireDigitsWithGs1CheckDigit(s);
    require(s.compare(0, 7, fitted(data, 7)) == 0, "text begins with the data fitted to 7 digits", s);
    require(symbol.font == "[" + glyphs(s.substr(0, 4), L_SET) + "-" + glyphs(s.substr(4), R_SET) + "]",
            "font is the EAN-8 layout of the text, whatever the option", symbol.font);
}

// UPC-E with number system 0 expanded to its UPC-A number (ISO/IEC 15420,
// zero suppression by the last digit).
std::string expandUPCE(std::string_view d) {
    switch (d[5]) {
        case '0': case '1': case '2': return "0" + std::string(d.substr(0, 2)) + d[5] + "0000" + std::string(d.substr(2, 3));
        case '3': return "0" + std::string(d.substr(0, 3)) + "00000" + std::string(d.substr(3, 2));
        case '4': return "0" + std::string(d.substr(0, 4)) + "00000" + d[4];
        default: return "0" + std::string(d.substr(0, 5)) + "0000" + d[5];
    }
}

// The canonical UPC-E digits: those a UPC-E with this UPC-A number must carry.
bool isCanonicalUPCE(std::string_view d) {
    if (d[5] == '3') return d[2] > '2';
    if (d[5] == '4') return d[3] != '0';
    if (d[5] >= '5') return d[4] != '0';
    return true;
}

void checkUPCE(FuzzedDataProvider& in) {
    // ISO/IEC 15420, UPC-E number system 0 parity patterns by check digit.
    static constexpr std::string_view BY_CHECK[] = {"GGGLLL", "GGLGLL", "GGLLGL", "GGLLLG", "GLGGLL",
                                                    "GLLGGL", "GLLLGG", "GLGLGL", "GLGLLG", "GLLGLG"};
    static const FontShape shape = eanShape(10);
    const int option = consumeOption(in);
    const std::string data = consumeData(in);
    const Symbol symbol = checkEncoder<UPCE>(shape, data, option);
    const std::string& s = symbol.text;
    requireLength(s, 8);
    for (char c : s) require(c >= '0' && c <= '9', "text is all digits", s);
    require(s[0] == '0', "number system 0", s);
    const std::string z = s.substr(1, 6);
    const std::string upca = expandUPCE(z);
    requireDigitsWithGs1CheckDigit(upca + s[7]);
    require(upca == expandUPCE(fitted(data, 6)), "same UPC-A number as the data fitted to 6 digits", s);
    require(isCanonicalUPCE(z), "the six digits are in canonical form", s);
    const std::string body = "{" + byParity(z, BY_CHECK[s[7] - '0']) + "}";
    require(symbol.font == (option == 1 ? "!" + body + outside(s[7]) : body),
            "font is the guards and the six digits by the check digit's parity", symbol.font);
}

void checkEXT2(FuzzedDataProvider& in) {
    static const FontShape shape = eanShape(4);
    const std::string data = consumeData(in);
    const Symbol symbol = checkEncoder<EXT2>(shape, data);
    const std::string t = fitted(data, 2);
    require(symbol.text == t, "text is the data fitted to 2 digits", symbol.text);
    // ISO/IEC 15420: value modulo 4 gives LL, LG, GL, GG.
    static constexpr std::string_view BY_VALUE[] = {"LL", "LG", "GL", "GG"};
    const std::string g = byParity(t, BY_VALUE[((t[0] - '0') * 10 + (t[1] - '0')) % 4]);
    require(symbol.font == std::string("<") + g[0] + "+" + g[1], "font is < digit + digit by value parity",
            symbol.font);
}

void checkEXT5(FuzzedDataProvider& in) {
    // ISO/IEC 15420, five-digit add-on parity patterns by checksum.
    static constexpr std::string_view BY_SUM[] = {"GGLLL", "GLGLL", "GLLGL", "GLLLG", "LGGLL",
                                                  "LLGGL", "LLLGG", "LGLGL", "LGLLG", "LLGLG"};
    static const FontShape shape = eanShape(10);
    const std::string data = consumeData(in);
    const Symbol symbol = checkEncoder<EXT5>(shape, data);
    const std::string t = fitted(data, 5);
    require(symbol.text == t, "text is the data fitted to 5 digits", symbol.text);
    const int k = (3 * ((t[0] - '0') + (t[2] - '0') + (t[4] - '0')) + 9 * ((t[1] - '0') + (t[3] - '0'))) % 10;
    const std::string g = byParity(t, BY_SUM[k]);
    std::string expected = "<";
    for (std::size_t i = 0; i < 5; ++i) expected += (i ? "+" : "") + std::string(1, g[i]);
    require(symbol.font == expected, "font is < and the digits by checksum parity, + between", symbol.font);
}

constexpr ClassCheck CHECKS[] = {
    checkEAN13, checkUPCA, checkEAN8, checkUPCE, checkEXT2, checkEXT5,
};

}  // namespace
}  // namespace stavewise::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return stavewise::fuzz::runOneOf(stavewise::fuzz::CHECKS, data, size);
}
