// I2of5, ITF14 and Industrial2of5 through the command: exact stdout bytes,
// stderr and status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CliCase.h"
#include "support/Process.h"

namespace stavewise::test {
namespace {

TEST(TwoOfFiveE2E, ArgumentCount) {
    const std::string itf14Error = "Error in number of ITF14 inputs.\n\n";
    const std::string itf14Hint =
        "stavewise: ITF14 takes DATA and 2 options: "
        "<CheckDigit: 0 for Off or 1 for On> <ITF: 0 for TopBottom or 1 for Rectangle>\n";
    const std::string checkDigitHint = " takes DATA and 1 option: <CheckDigit: 0 for Off or 1 for On>\n";
    expectCli({
        {{"ITF14", "1234"}, itf14Error, 2, itf14Hint},
        {{"ITF14", "1234", "1"}, itf14Error, 2, itf14Hint},
        {{"ITF14_HRT", "1234", "1"}, itf14Error, 2, itf14Hint},
        {{"ITF14_ALL", "1234"}, itf14Error, 2, itf14Hint},
        // "1234" + check 8 (4*3+3+2*3+1 = 22) gets a leading "0": 01 23 48
        {{"ITF14", "1234", "1", "0"}, "{!7P}\n", 0},
        {{"I2of5", "1234"}, "Error in number of I2of5 inputs.\n\n", 2, "stavewise: I2of5" + checkDigitHint},
        {{"Industrial2of5_ALL", "1234"}, "Error in number of Industrial2of5 inputs.\n\n", 2,
         "stavewise: Industrial2of5" + checkDigitHint},
    });
}

TEST(TwoOfFiveE2E, Symbols) {
    expectCli({
        // GS1 ITF-14 example: check digit 3
        {{"ITF14_ALL", "1540014128876", "1", "1"}, "|/H!I<w_~\n15400141288763\n", 0},
        {{"ITF14_ALL", "1540014128876", "1", "0"}, "{/H!I<w_}\n15400141288763\n", 0},
        {{"ITF14_HRT", "15400141288763", "0", "1"}, "15400141288763\n", 0},
        {{"ITF14", "", "0", "1"}, "|~\n", 0},
        {{"I2of5", "9199", "0"}, bytes("7B C2 BF C3 87 7D 0A"), 0},
        {{"I2of5_ALL", "1234567", "1"}, "{,BXf}\n12345670\n", 0},
        // option text without leading digits converts to 0 (off); " 1" to 1
        {{"I2of5_ALL", "1234567", "on"}, "{!7Mc}\n01234567\n", 0,
            "stavewise: option 'on' is not a number; I2of5 read it as CheckDigit 0\n"},
        {{"I2of5_HRT", "1234567", " 1"}, "12345670\n", 0,
            "stavewise: option ' 1' is not a number; I2of5 read it as CheckDigit 1\n"},
        {{"I2of5_ALL", "", "1"}, "{ }\n00\n", 0},
        {{"Industrial2of5_ALL", "1234567", "1"}, "{12345670}\n12345670\n", 0},
        {{"Industrial2of5_ALL", "", "0"}, "{}\n\n", 0},
    });
}

}  // namespace
}  // namespace stavewise::test
