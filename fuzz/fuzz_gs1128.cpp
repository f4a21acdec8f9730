// Fuzz target for the Code 128 encoders that choose their own code sets:
// Code128Auto and UCCEAN (GS1-128). Beyond the shared checks: the modulo-103
// check character over every symbol character (Shift, Code C, Code B and FNC1
// included), the symbol read back as a scanner reads it, the code-set choices,
// and the text, all worked out here from the data.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Code128Properties.h"
#include "EncoderProperties.h"
#include "code128/Code128Auto.h"
#include "gs1/UCCEAN.h"

namespace stavewise::fuzz {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool allDigits(std::string_view s) {
    for (char c : s)
        if (!isDigit(c)) return false;
    return true;
}

// Start C and the pairs of an even digit string.
std::vector<int> setCValues(std::string_view digits) {
    std::vector<int> values{code128::START_C};
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) values.push_back((digits[i] - '0') * 10 + (digits[i + 1] - '0'));
    return values;
}

// A Shift, Code C or Code B stretch adds characters, so the body can hold up
// to two symbol characters per data byte (control characters), or three for a
// GS1 digit escaped to set B.
const FontShape AUTO_SHAPE = code128Shape({code128::START_B, code128::START_C}, 2 * code128::MAX_DATA_AB);
const FontShape GS1_SHAPE = code128Shape({code128::START_B, code128::START_C}, 3 * (code128::MAX_DATA_AB + 1));

void checkCode128Auto(FuzzedDataProvider& in) {
    const std::string data = consumeData(in);
    const Symbol symbol = checkEncoder<Code128Auto>(AUTO_SHAPE, data);
    requireCode128Structure(symbol, code128::CODE_B);

    const std::string t = filteredAuto(data);
    require(symbol.text == t, "text is the 7-bit data, cut to 254", symbol.text);
    std::string decoded;
    require(decodeCode128(code128Values(symbol.codePoints), decoded), "symbol reads as Code 128", symbol.font);
    require(decoded == t, "symbol reads back as the text", symbol.font);
    const bool setC = t.size() % 2 == 0 && allDigits(t);
    require(withoutCheckAndStop(symbol) == (setC ? setCValues(t) : autoValuesFromB(t)),
            "code sets: set C for even digits, else set B with Shift and set C for runs of 8 or more", symbol.font);

    // Batch mode's entry, with the data followed by digits that are no part
    // of it, gives the same symbol and text, and plain mode's leaves no text
    // that is not the data's.
    const std::string padded = data + std::string(code128::SHORT_READ, '7');
    const std::string_view record(padded.data(), data.size());
    const Code128Auto encoder{std::string()};
    for (const bool withText : {true, false}) {
        AppendBuffer font;
        AppendBuffer text;
        encoder.appendPadded(record, font, text, withText);
        require(font.str() == symbol.font, "batch mode's entry draws the same symbol", font.str());
        require(text.str() == symbol.text || (!withText && text.empty()), "batch mode's entry keeps the same text",
                text.str());
    }
}

// ---- GS1-128 -----------------------------------------------------------

// AIs of a predefined length (GS1 General Specifications, by their first two
// digits): only after these may strict GS1 mode leave out FNC1.
bool hasPredefinedLength(std::string_view ai) {
    static constexpr std::string_view PREFIXES[] = {"00", "01", "02", "03", "04", "11", "12", "13", "14", "15", "16",
                                                    "17", "18", "19", "20", "31", "32", "33", "34", "35", "36", "41"};
    if (ai.size() < 2 || !allDigits(ai)) return false;
    for (std::string_view p : PREFIXES)
        if (ai.substr(0, 2) == p) return true;
    return false;
}

std::string lettersAndDigits(std::string_view s) {
    std::string out;
    for (char c : s)
        if (isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) out.push_back(c);
    return out;
}

struct Gs1Reading {
    std::string normalised;  // with FNC1 as DECODED_FNC1
    std::string text;
};

// The bracket notation read from scratch: each "(" with the first ")" after
// it is a pair; empty brackets void everything; without a pair the data stays
// whole behind one FNC1.
Gs1Reading readBrackets(std::string_view t, bool strict) {
    struct Pair {
        std::size_t open, close;
    };
    std::vector<Pair> pairs;
    for (std::size_t from = 0;;) {
        const std::size_t open = t.find('(', from);
        if (open == std::string_view::npos) break;
        const std::size_t close = t.find(')', open + 1);
        if (close == std::string_view::npos) break;
        pairs.push_back({open, close});
        from = close + 1;
    }
    if (pairs.empty()) return {std::string(1, DECODED_FNC1) + std::string(t), std::string(t)};
    for (const Pair& p : pairs)
        if (p.close == p.open + 1) return {};
    Gs1Reading r{std::string(1, DECODED_FNC1), ""};
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const std::size_t end = k + 1 < pairs.size() ? pairs[k + 1].open : t.size();
        const std::string ai = lettersAndDigits(t.substr(pairs[k].open + 1, pairs[k].close - pairs[k].open - 1));
        const std::string value = lettersAndDigits(t.substr(pairs[k].close + 1, end - pairs[k].close - 1));
        r.normalised += ai + value;
        r.text += "(" + ai + ")" + value;
        if (k + 1 < pairs.size() && (!strict || !hasPredefinedLength(ai))) r.normalised.push_back(DECODED_FNC1);
    }
    return r;
}

// Set C from the start: only digits and FNC1, and without strict mode every
// digit stretch between FNC1s even.
bool takesSetC(std::string_view s, bool strict) {
    std::size_t stretch = 0;
    for (char c : s) {
        if (c == DECODED_FNC1) {
            if (!strict && stretch % 2 != 0) return false;
            stretch = 0;
        } else if (isDigit(c)) {
            ++stretch;
        } else {
            return false;
        }
    }
    return strict || stretch % 2 == 0;
}

// Start C, then FNC1, digit pairs from the start of each stretch, and an odd
// stretch's last digit escaped as Code B, the digit, Code C.
std::vector<int> gs1SetCValues(std::string_view s) {
    std::vector<int> values{code128::START_C};
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == DECODED_FNC1) {
            values.push_back(code128::FNC1);
            ++i;
        } else if (i + 1 < s.size() && isDigit(s[i + 1])) {
            values.push_back((s[i] - '0') * 10 + (s[i + 1] - '0'));
            i += 2;
        } else {
            values.insert(values.end(), {code128::CODE_B, s[i] - 32, code128::CODE_C});
            ++i;
        }
    }
    return values;
}

void checkUCCEAN(FuzzedDataProvider& in) {
    const int strictOption = consumeOption(in);
    const bool strict = strictOption != 0;  // any non-zero value asks for strict separators
    const std::string data = consumeData(in);
    const Symbol symbol = checkEncoder<UCCEAN>(GS1_SHAPE, data, strictOption);
    requireCode128Structure(symbol, code128::FNC1);

    const Gs1Reading expected = readBrackets(filteredAuto(data), strict);
    require(symbol.text == expected.text, "text is the bracketed AIs with their data, or the data", symbol.text);
    std::string decoded;
    require(decodeCode128(code128Values(symbol.codePoints), decoded), "symbol reads as Code 128", symbol.font);
    require(decoded == expected.normalised, "symbol reads back as FNC1, the AIs and their data", symbol.font);
    require(expected.normalised.empty() || decoded.front() == DECODED_FNC1, "first data character is FNC1",
            symbol.font);
    const bool setC = takesSetC(expected.normalised, strict);
    require(withoutCheckAndStop(symbol) == (setC ? gs1SetCValues(expected.normalised)
                                                 : autoValuesFromB(expected.normalised)),
            "code sets: set C for FNC1 and digits, else set B as Code128Auto", symbol.font);
}

constexpr ClassCheck CHECKS[] = {
    checkCode128Auto,
    checkUCCEAN,
};

}  // namespace
}  // namespace stavewise::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return stavewise::fuzz::runOneOf(stavewise::fuzz::CHECKS, data, size);
}
