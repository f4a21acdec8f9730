// Codabar, ModifiedPlessy and POSTNET through the command: exact stdout bytes,
// stderr and status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Process.h"

namespace stavewise::test {
namespace {

TEST(DiscreteE2E, Runs) {
    struct Row {
        std::vector<std::string> args;
        std::string out;
        int status;
    };
    const std::vector<Row> rows = {
        {{"ModifiedPlessy", "1234567", "1"}, "{12345674}\n", 0},
        {{"ModifiedPlessy_ALL", "1234567", "0"}, "{1234567}\n1234567\n", 0},
        {{"ModifiedPlessy_HRT", "", "1"}, "0\n", 0},
        {{"ModifiedPlessy", "1234567"}, "Error in number of ModifiedPlessy inputs.\n\n", 2},
        {{"Codabar_ALL", "a1-2b"}, "1-2\n1-2\n", 0},
        {{"Codabar", "A40156B", "1"}, "A40156B\n", 0},
        {{"Codabar_HRT", ""}, "\n", 0},
        {{"POSTNET_ALL", "12345-6789"}, "{1234567895}\n1234567895\n", 0},
        {{"POSTNET", ""}, "{0}\n", 0},
        {{"POSTNET_HRT", "123456789012", "extra"}, "123456789014\n", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.args[0] + " [" + row.args[1] + "]");
        ProcessResult r = runStavewise(row.args);
        EXPECT_EQ(hex(r.out), hex(row.out));
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, row.status);
    }
}

}  // namespace
}  // namespace stavewise::test
