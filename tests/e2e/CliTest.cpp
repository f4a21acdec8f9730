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

const std::string& help() {
    static const std::string text = readFile(std::string(STAVEWISE_FIXTURES) + "/help.txt");
    return text;
}

TEST(Cli, UsageWhenTooFewArguments) {
    struct Row {
        std::vector<std::string> args;
        std::string err;
    };
    for (const Row& row : std::vector<Row>{
             {{}, ""},
             {{"Code128A"}, "stavewise: Code128A takes DATA\n"},
             {{"EAN13_ALL"}, "stavewise: EAN13 takes DATA and 1 option: <Extended Style: 0 for Off or 1 for On>\n"},
             {{"nonsense"}, ""},
         }) {
        SCOPED_TRACE(describe(row.args));
        ProcessResult r = runStavewise(row.args);
        EXPECT_EQ(r.out, usage());
        EXPECT_EQ(r.err, row.err);
        EXPECT_EQ(r.status, 2);
    }
}

TEST(Cli, HelpPrintsUsageThenTheFlagsWithSuccess) {
    // The usage text unchanged, then a section of the command's own flags.
    ASSERT_EQ(help().compare(0, usage().size(), usage()), 0);
    const std::string flags = help().substr(usage().size());
    for (const char* flag : {"--batch", "--exact", "--list", "--version", "--help"})
        EXPECT_NE(flags.find(std::string("\nstavewise ") + flag), std::string::npos) << flag;
    for (const char* flag : {"--help", "-h"}) {
        ProcessResult r = runStavewise({flag});
        EXPECT_EQ(r.out, help()) << flag;
        EXPECT_EQ(r.err, "") << flag;
        EXPECT_EQ(r.status, 0) << flag;
    }
}

TEST(Cli, UnknownKeywordPrintsNothingOnStdout) {
    struct Row {
        const char* keyword;
        std::string hint;  // the line after the message, if any
    };
    for (const Row& row : std::vector<Row>{
             {"code128a", "stavewise: did you mean Code128A?\n"},
             {"Code128A_hrt", "stavewise: did you mean Code128A_HRT?\n"},
             {"Code128A_TXT", "stavewise: did you mean Code128A_HRT?\n"},
             {"Code128", "stavewise: did you mean Code128A?\n"},
             {"Bogus", ""},
             {"--help", "stavewise: --help stands alone: stavewise --help\n"},
         }) {
        SCOPED_TRACE(row.keyword);
        ProcessResult r = runStavewise({row.keyword, "ABC"});
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, std::string("stavewise: unknown barcode type '") + row.keyword +
                             "'; run 'stavewise --help' for the list\n" + row.hint);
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
        {{"Code128A", "ABC", "extra", "more"}, bytes("C3 AB 41 42 43 20 C3 AE 0A"), 0,
            "stavewise: Code128A takes DATA, so 2 more arguments were ignored; quote data that holds spaces\n"},
        {{"Code128B_HRT", "A\x7f"}, "A\xC3\xA3\n"},
    });
}

}  // namespace
}  // namespace stavewise::test
