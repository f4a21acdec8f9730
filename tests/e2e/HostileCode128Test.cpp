// Input from spreadsheets, databases and web forms: the largest argument Linux
// passes, every byte value, broken UTF-8 and piles of surplus arguments. Each
// still gives the defined symbol and status. Check sums: start value + sum of
// position * value, modulo 103.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CodePoints.h"
#include "support/CliCase.h"
#include "support/Process.h"

namespace stavewise::test {
namespace {

// MAX_ARG_STRLEN is 32 pages of 4 KiB including the terminating NUL.
constexpr std::size_t LARGEST_ARGUMENT = 128 * 1024 - 1;

std::string everyByteFrom1To255() {
    std::string s;
    for (int c = 1; c <= 255; ++c) s.push_back(static_cast<char>(c));
    return s;
}

std::vector<unsigned> repeated(unsigned codePoint, std::size_t count) { return std::vector<unsigned>(count, codePoint); }

std::vector<unsigned> concat(std::vector<std::vector<unsigned>> parts) {
    std::vector<unsigned> all;
    for (const std::vector<unsigned>& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(HostileCode128, LargestArgumentIsCutToTheLimit) {
    expectCli({
        // 254 "A" (value 33): 103 + 33 * (254 * 255 / 2) = 1068808, remainder 80 -> 112
        {{"Code128A", std::string(LARGEST_ARGUMENT, 'A')},
         fromCodePoints(concat({{235}, repeated(65, 254), {112, 238}})) + "\n"},
        // the same plus one for Start B: 1068809, remainder 81 -> 113
        {{"Code128B", std::string(LARGEST_ARGUMENT, 'A')},
         fromCodePoints(concat({{236}, repeated(65, 254), {113, 238}})) + "\n"},
        // 253 "1" and a leading "0": pairs 01 and 126 times 11;
        // 105 + 1 + 11 * (2 + ... + 127) = 106 + 11 * 8127 = 89503, remainder 99 -> 231
        {{"Code128C_HRT", std::string(LARGEST_ARGUMENT, '1')}, "0" + std::string(253, '1') + "\n"},
        {{"Code128C", std::string(LARGEST_ARGUMENT, '1')},
         fromCodePoints(concat({{237, 33}, repeated(43, 126), {231, 238}})) + "\n"},
    });
}

TEST(HostileCode128, EveryByteValue) {
    std::vector<unsigned> setA;  // bytes 1..30 draw as 97..126, 31 as 227, 32..95 as themselves
    for (unsigned c = 1; c <= 30; ++c) setA.push_back(c + 96);
    setA.push_back(227);
    for (unsigned c = 32; c <= 95; ++c) setA.push_back(c);
    std::vector<unsigned> setB;  // 32..126 as themselves, DEL as 227
    for (unsigned c = 32; c <= 126; ++c) setB.push_back(c);
    setB.push_back(227);
    expectCli({
        // position i holds byte i: 103 + sum i(i + 64) for i <= 31 (10416 + 31744 = 42160)
        // + sum i(i - 32) for 32..95 (279904 - 130048 = 149856) = 192119, remainder 24 -> 56
        {{"Code128A", everyByteFrom1To255()}, fromCodePoints(concat({{235}, setA, {56, 238}})) + "\n"},
        // position i holds value i - 1: 104 + sum i(i - 1) for 1..96 = 104 + 299536 - 4656
        // = 294984, remainder 95 -> 227
        {{"Code128B", everyByteFrom1To255()}, fromCodePoints(concat({{236}, setB, {227, 238}})) + "\n"},
        // "0123456789": 105 + 1 + 2*23 + 3*45 + 4*67 + 5*89 = 1000, remainder 73 -> 105
        {{"Code128C_ALL", everyByteFrom1To255()},
         fromCodePoints({237, 33, 55, 77, 99, 121, 105, 238}) + "\n0123456789\n"},
    });
}

TEST(HostileCode128, InvalidUtf8IsDroppedWhole) {
    // overlong "/", a lone surrogate, a five-byte form, a truncated sequence,
    // stray continuation bytes and 0xFF: none of it is encodable.
    const std::string broken = "\xC0\xAF\xED\xA0\x80\xF8\x88\x80\x80\x80\xE2\x82\x80\xBF\xFF";
    expectCli({
        {{"Code128A_ALL", broken}, fromCodePoints({235, 32, 238}) + "\n\n"},
        {{"Code128B_ALL", "A" + broken + "B"}, fromCodePoints({236, 65, 66, 234, 238}) + "\nAB\n"},
        {{"Code128C_ALL", broken}, fromCodePoints({237, 34, 238}) + "\n\n"},
    });
}

TEST(HostileCode128, HundredsOfSurplusArgumentsAreIgnored) {
    std::vector<std::string> args{"Code128A_ALL", "ABC"};
    for (int i = 0; i < 500; ++i) args.push_back(i % 2 ? "99999999999999999999" : std::string(1000, 'x'));
    expectCli({{args, bytes("C3 AB 41 42 43 20 C3 AE 0A") + "ABC\n", 0,
                "stavewise: Code128A takes DATA, so 500 more arguments were ignored; quote data that holds spaces\n"}});
}

}  // namespace
}  // namespace stavewise::test
