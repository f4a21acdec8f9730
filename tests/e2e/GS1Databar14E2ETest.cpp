// GS1Databar14 through the command: exact stdout, no stderr, status 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CliCase.h"
#include "support/Process.h"

namespace stavewise::test {
namespace {

TEST(GS1Databar14Cli, OutputModes) {
    // The ISO/IEC 24724 example symbol (01)20012345678909.
    const std::string example = "aAaAcCaAeAbGdAaAbBaBaEaBeAbAaAbAaBhCcBaBaBcBaA\n";
    // 0000000000123: check 1*3 + 2 + 3*3 = 14 -> 6; the option is not read, so
    // "1" does not make it a linked symbol.
    const std::string font123 = "aAaAaAbAhAcEeAaGbAaAaAaBbAaAcAdAaHcBaHaBaAaAaA\n";
    expectCli({
        {{"GS1Databar14_ALL", "2001234567890"}, example + "(01)20012345678909\n"},
        {{"GS1Databar14", "(01)20012345678909"}, example},
        {{"GS1Databar14_HRT", "(01)20012345678909"}, "(01)20012345678909\n"},
        {{"GS1Databar14", "123"}, font123},
        {{"GS1Databar14", "123", "1"}, font123, 0,
            "stavewise: GS1Databar14 takes DATA, so 1 more argument was ignored; quote data that holds spaces\n"},
        {{"GS1Databar14_ALL", "123", "1", "1"}, font123 + "(01)00000000001236\n", 0,
            "stavewise: GS1Databar14 takes DATA, so 2 more arguments were ignored; quote data that holds spaces\n"},
        // 1*3+2+3*3+4+5*3+6+7*3+8+9*3+0+1*3+2+3*3 = 109 -> 1 replaces the supplied 4.
        {{"GS1Databar14_HRT", "12345678901234"}, "(01)12345678901231\n"},
        {{"GS1Databar14_ALL", ""}, "aAaAaAbAhAcHbAaGbAaAaAaAaAaAaBgAaIaCaHaBaAaAaA\n(01)00000000000000\n"},
    });
}

}  // namespace
}  // namespace stavewise::test
