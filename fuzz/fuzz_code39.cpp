// Fuzz target for the Code 39 family: Code39, Code39ASCII and Code93. Beyond
// the shared checks: the body read back (full ASCII decoded as a scanner
// does), the length limits, the check characters recomputed (modulo 43;
// Code 93's modulo-47 pair with weights up to 20 and 15) and the text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "EncoderProperties.h"
#include "code39/Code39.h"
#include "code39/Code39ASCII.h"
#include "code39/Code93.h"

namespace stavewise::fuzz {
namespace {

// The 43 characters of Code 39 in value order (ISO/IEC 16388); Code 93 gives
// them the same values.
constexpr std::string_view CODE39_SET = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";

// The value is the position in CODE39_SET, 0 to 42. Anything else gives -1, including '*' and
// lowercase letters, and callers use that to filter the data.
int code39Value(char c) {
    const std::size_t at = CODE39_SET.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// The limit counts start, stop and any check characters along with the body, so each caller adds
// its own frame to the body's length.
FontShape code39Shape(std::size_t maxCodePoints) {
    FontShape shape;
    for (char c : CODE39_SET) shape.alphabet.push_back({static_cast<unsigned char>(c), static_cast<unsigned char>(c)});
    shape.alphabet.push_back({'*', '*'});
    shape.starts = {U"*"};
    shape.stops = {U"*"};
    shape.maxCodePoints = maxCodePoints;
    return shape;
}

// Takes only characters of the set: a -1 would falsify the sum or make the index negative.
// "CODE39" sums to 12+24+13+14+3+9 = 75, and 75 % 43 = 32 is 'W'. An empty string gives '0'.
char mod43(std::string_view s) {
    int sum = 0;
    for (char c : s) sum += code39Value(c);
    return CODE39_SET[static_cast<std::size_t>(sum % 43)];
}

void checkCode39(FuzzedDataProvider& in) {
    static const FontShape shape = code39Shape(255 + 3);
    const int option = consumeOption(in);
    const std::string data = consumeData(in);
    const Symbol symbol = checkEncoder<Code39>(shape, data, option);

    // The 255 counts kept characters, so dropped ones use up none of it. Lowercase letters are
    // dropped, not raised to capitals.
    std::string t;
    for (char c : data)
        if (code39Value(c) >= 0 && t.size() < 255) t.push_back(c);
    // With the check on and nothing kept, the expected font is "*0*".
    const std::string expected = "*" + t + (option == 1 ? std::string(1, mod43(t)) : "") + "*";
    require(symbol.font == expected, "font is *, the Code 39 characters cut to 255, the modulo-43 check when on, *",
            symbol.font);
    require(symbol.text == symbol.font, "text is the font string", symbol.text);
}

// Full ASCII as a Code 39 scanner reads it (ISO/IEC 16388, Annex): a shift
// character and a letter stand for one ASCII character.
bool decodeCode39Ascii(std::string_view s, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        // The four shift characters never stand for themselves here, so a literal '/' in the data
        // has to come as "/O".
        if (c != '$' && c != '%' && c != '/' && c != '+') {
            if (c == '*') return false;
            out.push_back(c);
            continue;
        }
        // Steps on to the letter of the pair; a shift at the very end has none and makes the body
        // unreadable.
        if (++i >= s.size()) return false;
        const char x = s[i];
        const bool letter = x >= 'A' && x <= 'Z';
        if (!letter) return false;
        const int k = x - 'A';
        switch (c) {
            case '$': out.push_back(static_cast<char>(1 + k)); break;  // $A..$Z: 1..26
            case '+': out.push_back(static_cast<char>('a' + k)); break;
            case '/':
                // A..L run from '!' to ','. The other letters are refused, apart from O and Z.
                if (x <= 'L') out.push_back(static_cast<char>('!' + k));
                else if (x == 'O') out.push_back('/');
                else if (x == 'Z') out.push_back(':');
                else return false;
                break;
            default:  // %
                // Each branch relies on the ones before it having taken the lower letters, so
                // their order matters. "%H" reaches the second one and gives ';' + 2, which is
                // '='.
                if (x <= 'E') out.push_back(static_cast<char>(27 + k));
                else if (x <= 'J') out.push_back(static_cast<char>(';' + (x - 'F')));
                else if (x <= 'O') out.push_back(static_cast<char>('[' + (x - 'K')));
                else if (x <= 'T') out.push_back(static_cast<char>('{' + (x - 'P')));
                else if (x == 'U') out.push_back('\0');
                else if (x == 'V') out.push_back('@');
                else if (x == 'W') out.push_back('`');
                else return false;
        }
    }
    return true;
}

std::string sevenBit(std::string_view data, std::size_t limit) {
    std::string t;
    // The cast matters where char is signed: bytes from 128 up would be negative and pass the
    // comparison. NUL bytes are kept.
    for (char c : data)
        if (static_cast<unsigned char>(c) < 128 && t.size() < limit) t.push_back(c);
    return t;
}

void checkCode39ASCII(FuzzedDataProvider& in) {
    // A data character takes at most two symbol characters, a shift and a letter; the 3 are start,
    // check and stop.
    static const FontShape shape = code39Shape(2 * 255 + 3);
    const int option = consumeOption(in);
    const std::string data = consumeData(in);
    const Symbol symbol = checkEncoder<Code39ASCII>(shape, data, option);

    const std::string t = sevenBit(data, 255);
    const std::size_t checkLength = option == 1 ? 1 : 0;
    // Must come before the body is cut out, because the unsigned subtraction there would wrap on a
    // shorter font.
    require(symbol.font.size() >= 2 + checkLength, "font has its frame and check", symbol.font);
    // The check is taken off before decoding, since it may itself be a shift character and would
    // then read as a pair without its letter.
    const std::string_view body(symbol.font.data() + 1, symbol.font.size() - 2 - checkLength);
    std::string decoded;
    require(decodeCode39Ascii(body, decoded), "body is full ASCII Code 39", symbol.font);
    require(decoded == t, "body reads back as the 7-bit data, cut to 255", symbol.font);
    // The sum runs over the encoded characters, not the data: "a" is encoded "+A", 41 + 10 = 51,
    // and 51 % 43 gives '8'. The font is then "*+A8*" and the text "*a8*".
    const std::string check = option == 1 ? std::string(1, mod43(body)) : "";
    require(symbol.font.substr(1 + body.size(), checkLength) == check, "check is modulo 43 over the body", symbol.font);
    require(symbol.text == "*" + t + check + "*", "text is *, the data, the check, *", symbol.text);
}

// ---- Code 93 ------------------------------------------------------------

constexpr char32_t C93_SHIFT_DOLLAR = 193, C93_SHIFT_PERCENT = 194, C93_SHIFT_SLASH = 195, C93_SHIFT_PLUS = 196;
// These lie just above the shifts, so the decoder refuses them with one comparison. They have no
// check value; code93Value gives -1.
constexpr char32_t C93_START = 197, C93_STOP = 198;

int code93Value(char32_t p) {
    if (p >= C93_SHIFT_DOLLAR && p <= C93_SHIFT_PLUS) return 43 + static_cast<int>(p - C93_SHIFT_DOLLAR);
    // The range test comes before the narrowing cast, which could otherwise turn a large code
    // point into an unrelated character of the set.
    return p < 128 ? code39Value(static_cast<char>(p)) : -1;
}

// Inverse of code93Value for 0 to 46, the range of a modulo-47 result; 43 to 46 are the four
// shifts.
char32_t code93Character(int value) {
    return value >= 43 ? C93_SHIFT_DOLLAR + static_cast<char32_t>(value - 43)
                       : static_cast<char32_t>(static_cast<unsigned char>(CODE39_SET[static_cast<std::size_t>(value)]));
}

// Code 93 full ASCII as a scanner reads it: ($) A..Z are 1..26, (%) A..E
// 27..31, F..J 59..63, K..O 91..95, P..T 123..127, U NUL, V "@", W "`";
// (/) A..L "!".."," plus (/)Z ":"; (+) A..Z "a".."z".
bool decodeCode93Ascii(const std::u32string& s, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char32_t c = s[i];
        // Unlike in Code 39, plain '$', '%', '/' and '+' stand for themselves, because the shifts
        // are separate characters.
        if (c < C93_SHIFT_DOLLAR) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        if (c > C93_SHIFT_PLUS || ++i >= s.size()) return false;
        const char32_t x = s[i];
        if (x < 'A' || x > 'Z') return false;
        const int k = static_cast<int>(x - 'A');
        if (c == C93_SHIFT_DOLLAR) {
            out.push_back(static_cast<char>(1 + k));
        } else if (c == C93_SHIFT_PLUS) {
            out.push_back(static_cast<char>('a' + k));
        } else if (c == C93_SHIFT_SLASH) {
            // No O here: a slash is its own character and needs no pair.
            if (x <= 'L') out.push_back(static_cast<char>('!' + k));
            else if (x == 'Z') out.push_back(':');
            else return false;
        } else if (c != C93_SHIFT_PERCENT) {
            return false;
        } else if (x <= 'E') {
            out.push_back(static_cast<char>(27 + k));
        } else if (x <= 'J') {
            out.push_back(static_cast<char>(';' + (x - 'F')));
        } else if (x <= 'O') {
            out.push_back(static_cast<char>('[' + (x - 'K')));
        } else if (x <= 'T') {
            out.push_back(static_cast<char>('{' + (x - 'P')));
        } else if (x == 'U') {
            out.push_back('\0');
        } else if (x == 'V') {
            out.push_back('@');
        } else if (x == 'W') {
            out.push_back('`');
        } else {
            return false;
        }
    }
    return true;
}

// Weighted modulo 47 from the right, weights 1..maxWeight repeating.
int mod47(const std::u32string& s, int maxWeight) {
    int sum = 0;
    int weight = 1;
    // The decrement sits in the condition so that the unsigned index reaches 0 without wrapping.
    // For "AB" with weights up to 20: 11*1 + 10*2 = 31, which is 'V'.
    for (std::size_t i = s.size(); i-- > 0;) {
        sum += weight * code93Value(s[i]);
        weight = weight == maxWeight ? 1 : weight + 1;
    }
    return sum % 47;
}

std::string shownCode93(char32_t p) {
    // Indexed by distance from C93_SHIFT_DOLLAR, so the order must follow the constants.
    static constexpr std::string_view SHOWN[] = {"($)", "(%)", "(/)", "(+)"};
    if (p >= C93_SHIFT_DOLLAR) return std::string(SHOWN[p - C93_SHIFT_DOLLAR]);
    return std::string(1, static_cast<char>(p));
}

void checkCode93(FuzzedDataProvider& in) {
    static const FontShape shape = [] {
        FontShape s;
        for (char c : CODE39_SET) s.alphabet.push_back({static_cast<unsigned char>(c), static_cast<unsigned char>(c)});
        s.alphabet.push_back({C93_SHIFT_DOLLAR, C93_STOP});
        s.starts = {std::u32string(1, C93_START)};
        s.stops = {std::u32string(1, C93_STOP)};
        // Enough for both cases: 255 pairs with start and stop, or 254 pairs with two checks as
        // well, are 512 each.
        s.maxCodePoints = 2 * 255 + 2;
        return s;
    }();
    const int option = consumeOption(in);
    const std::string data = consumeData(in);
    const Symbol symbol = checkEncoder<Code93>(shape, data, option);

    const bool checked = option == 1;
    const std::string t = sevenBit(data, checked ? 254 : 255);
    const std::u32string& cp = symbol.codePoints;
    const std::size_t checkLength = checked ? 2 : 0;
    // Guards the unsigned subtraction below and the indexing from the end.
    require(cp.size() >= 2 + checkLength, "font has start, checks and stop", symbol.font);
    const std::u32string body = cp.substr(1, cp.size() - 2 - checkLength);
    // The decoder would refuse these too; testing first gives the failure its own message.
    for (char32_t p : body) require(p != C93_START && p != C93_STOP, "no start or stop inside", symbol.font);
    std::string decoded;
    require(decodeCode93Ascii(body, decoded), "body is full ASCII Code 93", symbol.font);
    require(decoded == t, "body reads back as the 7-bit data, cut to 254 (checks on) or 255", symbol.font);
    std::string checkText;
    if (checked) {
        const char32_t c = code93Character(mod47(body, 20));
        // K also covers C, which is now rightmost with weight 1, so C has to be worked out first.
        // For "AB", C is 'V' and K is 31 + 11*2 + 10*3 = 83, 83 % 47 = 36, '-'.
        const char32_t k = code93Character(mod47(body + c, 15));
        require(cp[cp.size() - 3] == c && cp[cp.size() - 2] == k, "check characters C and K (modulo 47)", symbol.font);
        checkText = shownCode93(c) + shownCode93(k);
    }
    require(symbol.text == "*" + t + checkText + "*", "text is *, the data, the spelled checks, *", symbol.text);
}

// A check runs only if it is listed here.
constexpr ClassCheck CHECKS[] = {
    checkCode39,
    checkCode39ASCII,
    checkCode93,
};

}  // namespace
}  // namespace stavewise::fuzz

// libFuzzer calls this once per input within one process, so the static shapes are built on first
// use and then kept.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return stavewise::fuzz::runOneOf(stavewise::fuzz::CHECKS, data, size);
}
