// Code39, Code39ASCII and Code93 as the command prints them: exact stdout
// bytes and exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CliCase.h"
#include "support/Process.h"

namespace stavewise::test {
namespace {

TEST(Code39E2E, MissingCheckDigitOption) {
    for (const std::string keyword : {"Code39", "Code39ASCII", "Code93"}) {
        for (const std::string suffix : {"", "_HRT", "_ALL"}) {
            expectArgumentCountError({keyword + suffix, "ABC"}, "<CheckDigit: 0 for Off or 1 for On>");
        }
    }
}

TEST(Code39E2E, Symbols) {
    expectCli({
        // 12 + 24 + 13 + 14 + 38 + 3 + 9 = 113, modulo 43 = 27 -> "R"
        {{"Code39_ALL", "CODE 39", "1"}, "*CODE 39R*\n*CODE 39R*\n"},
        {{"Code39", "code 39", "0"}, "* 39*\n"},
        // non-numeric option text is 0; " 1" and "1x" read as 1: 10 + 11 + 12 = 33 -> "X"
        {{"Code39", "ABC", "x"}, "*ABC*\n", 0,
            "stavewise: option 'x' is not a number; Code39 read it as CheckDigit 0\n"},
        {{"Code39", "ABC", " 1"}, "*ABCX*\n", 0,
            "stavewise: option ' 1' is not a number; Code39 read it as CheckDigit 1\n"},
        {{"Code39_HRT", "ABC", "1x"}, "*ABCX*\n", 0,
            "stavewise: option '1x' is not a number; Code39 read it as CheckDigit 1\n"},
        // "C+O+D+E39": 198, modulo 43 = 26 -> "Q"
        {{"Code39ASCII_ALL", "Code39", "1"}, "*C+O+D+E39Q*\n*Code39Q*\n"},
        {{"Code39ASCII_ALL", "a\tb", "0"}, "*+A$I+B*\n*a\tb*\n"},
        {{"Code39ASCII_HRT", "", "1"}, "*0*\n"},
        // C = 41 "+", K = 6 "6" (worked out in the unit tests)
        {{"Code93", "TEST93", "1"}, bytes("C3 85 54 45 53 54 39 33 2B 36 C3 86 0A")},
        {{"Code93_ALL", "U", "1"}, bytes("C3 85 55 55 C3 81 C3 86 0A") + "*UU($)*\n"},
        {{"Code93_ALL", "a\xC3\xA9", "2"}, bytes("C3 85 C3 84 41 C3 86 0A") + "*a*\n"},
        {{"Code93_HRT", "", "0"}, "**\n"},
    });
}

}  // namespace
}  // namespace stavewise::test
