#include "support/CliCase.h"

#include <gtest/gtest.h>

#include "support/Process.h"

namespace stavewise::test {

std::string describe(const std::vector<std::string>& args) {
    std::string s;
    for (const std::string& a : args) s += "[" + a + "]";
    return s;
}

void expectCli(const std::vector<CliCase>& cases) {
    for (const CliCase& c : cases) {
        SCOPED_TRACE(describe(c.args));
        ProcessResult r = runStavewise(c.args);
        EXPECT_EQ(hex(r.out), hex(c.out));
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.status, c.status);
    }
}

void expectArgumentCountError(const std::vector<std::string>& args, const std::string& option) {
    const std::string keyword = args.at(0).substr(0, args[0].find('_'));
    expectCli({{args, "Error in number of " + keyword + " inputs.\n\n", 2,
                "stavewise: " + keyword + " takes DATA and 1 option: " + option + "\n"}});
}

}  // namespace stavewise::test
