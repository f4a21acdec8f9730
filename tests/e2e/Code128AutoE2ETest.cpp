// Code128Auto and UCCEAN through the command: exact stdout bytes and status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CliCase.h"
#include "support/Process.h"

namespace stavewise::test {
namespace {

// Checks code set switching, check characters and GS1 bracket handling by the bytes printed. Most
// rows go through expectCli; the strict flag test calls runStavewise directly to try several flag
// texts on one input, and the last test covers the missing flag.
TEST(Code128AutoCli, Symbols) {
    // Values 0 to 94 print as the character 32 higher, larger ones as the UTF-8 character 132
    // higher. DEL is value 95 (C3 A3), and its check is (104 + 95) modulo 103 = 96 (C3 A4).
    expectCli({
        {{"Code128Auto", "A12345678B"}, bytes("C3 AC 41 C3 A7 2C 42 58 6E C3 A8 42 60 C3 AE 0A")},
        {{"Code128Auto_ALL", "1234"}, bytes("C3 AD 2C 42 72 C3 AE 0A") + "1234\n"},
        // The text keeps control characters and DEL as raw bytes.
        {{"Code128Auto_HRT", "A\t\x7f"}, "A\t\x7f\n"},
        {{"Code128Auto", "\x7f"}, bytes("C3 AC C3 A3 C3 A4 C3 AE 0A")},
        // M 0112345678901231 10ABC: 104 + 102 + 2*99 + 3*1 + 4*12 + 5*34 + 6*56 + 7*78 + 8*90
        // + 9*12 + 10*31 + 11*10 + 12*100 + 13*33 + 14*34 + 15*35 = 5385 -> 29 -> 61 ("=")
        {{"UCCEAN_ALL", "(01)12345678901231(10)ABC", "1"},
         bytes("C3 AC C3 AA C3 A7 21 2C 42 58 6E 7A 2C 3F 2A C3 A8 41 42 43 3D C3 AE 0A") +
             "(01)12345678901231(10)ABC\n"},
        {{"UCCEAN", "(00)123456789012345675", "1"},
         bytes("C3 AD C3 AA 20 2C 42 58 6E 7A 2C 42 58 6B 4A C3 AE 0A")},
        {{"UCCEAN_HRT", "xy(01)12-34 5", "0"}, "(01)12345\n"},
    });
}

// The strict flag goes through atoi: "x" is 0 (off), "2" and "-1" are on.
TEST(Code128AutoCli, UcceanStrictFlagText) {
    const std::string data = "(01)12345678901231(17)251231";
    // Off puts a second C3 AA (value 102) before the 17; on leaves it out. That shifts the later
    // weights, so the check moves from 8 (28) to 36 (44).
    const std::string off = bytes("C3 AD C3 AA 21 2C 42 58 6E 7A 2C 3F C3 AA 31 39 2C 3F 28 C3 AE 0A");
    const std::string on = bytes("C3 AD C3 AA 21 2C 42 58 6E 7A 2C 3F 31 39 2C 3F 44 C3 AE 0A");
    for (const auto& [flag, out] : std::vector<std::pair<std::string, std::string>>{
             {"0", off}, {"x", off}, {"1", on}, {"2", on}, {"-1", on}}) {
        SCOPED_TRACE(flag);
        ProcessResult r = runStavewise({"UCCEAN", data, flag});
        // Comparing hex text keeps a mismatch readable, since the output holds non-ASCII bytes.
        EXPECT_EQ(hex(r.out), hex(out));
        EXPECT_EQ(r.status, 0);
    }
}

TEST(Code128AutoCli, UcceanWithoutStrictFlag) {
    for (const char* keyword : {"UCCEAN", "UCCEAN_HRT", "UCCEAN_ALL"})
        expectArgumentCountError({keyword, "(00)123456789012345675"},
                                 "<Strict GS1 Compliance: 0 for Off or 1 for On>");
}

}  // namespace
}  // namespace stavewise::test
