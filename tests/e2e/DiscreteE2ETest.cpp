// Codabar, ModifiedPlessy and POSTNET through the command: exact stdout bytes,
// stderr and status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CliCase.h"
#include "support/Process.h"

namespace stavewise::test {
namespace {

TEST(DiscreteE2E, Runs) {
    expectCli({
        {{"ModifiedPlessy", "1234567", "1"}, "{12345674}\n", 0},
        {{"ModifiedPlessy_ALL", "1234567", "0"}, "{1234567}\n1234567\n", 0},
        {{"ModifiedPlessy_HRT", "", "1"}, "0\n", 0},
        {{"ModifiedPlessy", "1234567"}, "Error in number of ModifiedPlessy inputs.\n\n", 2,
         "stavewise: ModifiedPlessy takes DATA and 1 option: <CheckDigit: 0 for Off or 1 for On>\n"},
        {{"Codabar_ALL", "a1-2b"}, "1-2\n1-2\n", 0},
        {{"Codabar", "A40156B", "1"}, "A40156B\n", 0,
            "stavewise: Codabar takes DATA, so 1 more argument was ignored; quote data that holds spaces\n"},
        {{"Codabar_HRT", ""}, "\n", 0},
        {{"POSTNET_ALL", "12345-6789"}, "{1234567895}\n1234567895\n", 0},
        {{"POSTNET", ""}, "{0}\n", 0},
        {{"POSTNET_HRT", "123456789012", "extra"}, "123456789014\n", 0,
            "stavewise: POSTNET takes DATA, so 1 more argument was ignored; quote data that holds spaces\n"},
    });
}

}  // namespace
}  // namespace stavewise::test
