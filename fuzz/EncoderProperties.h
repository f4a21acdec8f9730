// EncoderProperties.h: what every encoder fuzz target checks about one symbol,
// and the plumbing that turns libFuzzer's bytes into an encoder, its data and
// its options.
//
// A family's target (fuzz_<family>.cpp) lists one small check function per
// class in a table; the last input byte picks the row, the bytes before the
// options are the data. Adding a class is one function and one table row.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

namespace stavewise::fuzz {

// Reports a broken property with the bytes that show it and aborts, so that
// libFuzzer keeps the input as a finding.
[[noreturn]] inline void fail(const char* what, std::string_view shown = {}) {
    std::fprintf(stderr, "\nproperty violated: %s\n", what);
    if (!shown.empty()) {
        std::fprintf(stderr, "bytes (%zu):", shown.size());
        for (char c : shown) std::fprintf(stderr, " %02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
        std::fprintf(stderr, "\n");
    }
    std::abort();
}

inline void require(bool holds, const char* what, std::string_view shown = {}) {
    if (!holds) fail(what, shown);
}

// Strict UTF-8 (RFC 3629): shortest forms only, no surrogates, nothing above
// U+10FFFF. Every code point a barcode font uses here is a valid scalar value,
// so a font string that fails this is a fault of the encoder.
inline bool decodeUTF8(std::string_view s, std::u32string& out) {
    out.clear();
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char lead = static_cast<unsigned char>(s[i]);
        std::size_t length = 0;
        char32_t p = 0;
        char32_t smallest = 0;
        if (lead < 0x80) {
            length = 1;
            p = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            p = lead & 0x1Fu;
            smallest = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            p = lead & 0x0Fu;
            smallest = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            p = lead & 0x07u;
            smallest = 0x10000;
        } else {
            return false;
        }
        if (s.size() - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0u) != 0x80u) return false;
            p = (p << 6) | (next & 0x3Fu);
        }
        if (p < smallest || p > 0x10FFFF || (p >= 0xD800 && p <= 0xDFFF)) return false;
        out.push_back(p);
        i += length;
    }
    return true;
}

struct CodePointRange {
    char32_t first;
    char32_t last;
};

// What a symbology's font string may look like.
struct FontShape {
    std::vector<CodePointRange> alphabet;  // every code point lies in one of these
    std::vector<std::u32string> starts;    // the string begins with one of these (none: no start character)
    std::vector<std::u32string> stops;     // and ends with one of these
    std::size_t maxCodePoints;             // the longest symbol the length limit allows
};

inline bool inAlphabet(const FontShape& shape, char32_t p) {
    for (const CodePointRange& r : shape.alphabet)
        if (p >= r.first && p <= r.last) return true;
    return false;
}

inline bool beginsWithOneOf(const std::u32string& s, const std::vector<std::u32string>& prefixes) {
    for (const std::u32string& prefix : prefixes)
        if (s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0) return true;
    return prefixes.empty();
}

inline bool endsWithOneOf(const std::u32string& s, const std::vector<std::u32string>& suffixes) {
    for (const std::u32string& suffix : suffixes)
        if (s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0) return true;
    return suffixes.empty();
}

// Checks a font string against its shape and returns its code points.
inline std::u32string checkFont(const FontShape& shape, const std::string& font) {
    std::u32string codePoints;
    require(decodeUTF8(font, codePoints), "font string is valid UTF-8", font);
    for (char32_t p : codePoints) require(inAlphabet(shape, p), "font string uses only the symbology's code points", font);
    require(beginsWithOneOf(codePoints, shape.starts), "font string begins with a start character", font);
    require(endsWithOneOf(codePoints, shape.stops), "font string ends with a stop character", font);
    require(codePoints.size() <= shape.maxCodePoints, "font string is within the length limit", font);
    return codePoints;
}

// One encoder run that passed the shared checks, for the family's own checks.
struct Symbol {
    std::string font;
    std::string text;
    std::u32string codePoints;
};

// Builds the encoder, encodes twice and checks the shared properties: no text
// before encode, the font string's shape, and a second encode that repeats the
// first exactly (batch mode and the tests rely on encode reading only the
// stored data).
template <class Encoder, class... Options>
Symbol checkEncoder(const FontShape& shape, const std::string& data, Options... options) {
    Encoder encoder(data, options...);
    require(encoder.getHumanReadableText().empty(), "text is empty before encode");
    Symbol symbol;
    symbol.font = encoder.encode();
    symbol.text = encoder.getHumanReadableText();
    symbol.codePoints = checkFont(shape, symbol.font);
    require(encoder.encode() == symbol.font, "a second encode gives the same font string", symbol.font);
    require(encoder.getHumanReadableText() == symbol.text, "a second encode gives the same text", symbol.text);
    return symbol;
}

// The text of the EAN/UPC and DataBar classes: digits only, the last one the
// check digit of the others under the GS1 weights 3, 1, 3, ... from the right.
inline void requireDigitsWithGs1CheckDigit(std::string_view text) {
    require(!text.empty(), "text holds digits", text);
    for (char c : text) require(c >= '0' && c <= '9', "text is all digits", text);
    int sum = 0;
    int weight = 3;
    for (std::size_t i = text.size() - 1; i-- > 0; weight = 4 - weight) sum += weight * (text[i] - '0');
    require(text.back() - '0' == (10 - sum % 10) % 10, "text ends in its GS1 check digit", text);
}

// An option as the dispatcher could pass it: mostly the values encoders
// compare against, sometimes any int.
inline int consumeOption(FuzzedDataProvider& in) {
    static constexpr int INTERESTING[] = {0, 1, 2, -1, INT_MIN, INT_MAX};
    constexpr unsigned COUNT = sizeof(INTERESTING) / sizeof(INTERESTING[0]);
    const unsigned pick = in.ConsumeIntegral<std::uint8_t>();
    if (pick < 200) return INTERESTING[pick % COUNT];
    return in.ConsumeIntegral<int>();
}

// The data: everything the options left over.
inline std::string consumeData(FuzzedDataProvider& in) { return in.ConsumeRemainingBytesAsString(); }

using ClassCheck = void (*)(FuzzedDataProvider& in);

// The last byte picks the class; each check takes its options (from the end)
// and then the data.
template <std::size_t N>
int runOneOf(const ClassCheck (&checks)[N], const std::uint8_t* bytes, std::size_t size) {
    if (size == 0) return 0;
    FuzzedDataProvider in(bytes, size);
    checks[in.ConsumeIntegral<std::uint8_t>() % N](in);
    return 0;
}

}  // namespace stavewise::fuzz
