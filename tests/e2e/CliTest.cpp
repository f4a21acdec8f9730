// The command as users and scripts see it: exact stdout bytes, stderr, status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CliCase.h"
#include "support/Process.h"

namespace stavewise::test {
namespace {

const std::string& usage() {
    static const std::string text = readFile(std::string(STAVEWISE_FIXTURES) + "/usage.txt");
    return text;
}

TEST(Cli, UsageWhenTooFewArguments) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{{}, {"Code128A"}, {"nonsense"}}) {
        ProcessResult r = runStavewise(args);
        EXPECT_EQ(r.out, usage());
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 2);
    }
}

TEST(Cli, HelpPrintsUsageWithSuccess) {
    for (const char* flag : {"--help", "-h"}) {
        ProcessResult r = runStavewise({flag});
        EXPECT_EQ(r.out, usage()) << flag;
        EXPECT_EQ(r.status, 0) << flag;
    }
}

TEST(Cli, UnknownKeywordPrintsNothingOnStdout) {
    for (const char* keyword : {"code128a", "Code128A_hrt", "Code128A_TXT", "Code128", "Bogus", "--help"}) {
        SCOPED_TRACE(keyword);
        ProcessResult r = runStavewise({keyword, "ABC"});
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, std::string("stavewise: unknown barcode type '") + keyword +
                             "'; run 'stavewise --help' for the list\n");
        EXPECT_EQ(r.status, 2);
    }
}

TEST(Cli, UnknownKeywordMessageStaysOneLine) {
    ProcessResult r = runStavewise({"Bad\nName\x1b", "1"});
    EXPECT_EQ(r.err, "stavewise: unknown barcode type 'Bad?Name?'; run 'stavewise --help' for the list\n");
}

TEST(Cli, OutputModes) {
    expectCli({
        {{"Code128A", "ABC"}, bytes("C3 AB 41 42 43 20 C3 AE 0A")},
        {{"Code128A_HRT", "ABC"}, "ABC\n"},
        {{"Code128A_ALL", "ABC"}, bytes("C3 AB 41 42 43 20 C3 AE 0A") + "ABC\n"},
        {{"Code128B_HRT", ""}, "\n"},
        {{"Code128B", ""}, bytes("C3 AC 21 C3 AE 0A")},
        {{"Code128B_ALL", "ABC"}, bytes("C3 AC 41 42 43 21 C3 AE 0A") + "ABC\n"},
        {{"Code128C_ALL", "12345"}, bytes("C3 AD 21 37 4D 71 C3 AE 0A") + "012345\n"},
        {{"Code128A", "ABC", "extra", "more"}, bytes("C3 AB 41 42 43 20 C3 AE 0A")},
        {{"Code128B_HRT", "A\x7f"}, "A\xC3\xA3\n"},
    });
}

}  // namespace
}  // namespace stavewise::test
