// The hint line on standard error after a usage mistake. Scripts read standard
// output and the status, so each case checks that those are exactly what the
// same command printed before it had hints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CliCase.h"
#include "support/Process.h"

namespace stavewise::test {
namespace {

const std::string UNKNOWN_SUFFIX = "'; run 'stavewise --help' for the list\n";

struct HintCase {
    std::vector<std::string> args;
    std::string input;
    std::string out;
    int status;
    std::string err;
};

void expectHints(const std::vector<HintCase>& cases) {
    for (const HintCase& c : cases) {
        SCOPED_TRACE(describe(c.args));
        const ProcessResult r = runStavewise(c.args, c.input);
        EXPECT_EQ(hex(r.out), hex(c.out));
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, c.err);
    }
}

TEST(Hints, ArgumentCountInBatchMode) {
    expectHints({
        {{"--batch", "EAN13"}, "4006381333931\n", "Error in number of EAN13 inputs.\n\n", 2,
         "stavewise: --batch EAN13 takes 1 option: <Extended Style: 0 for Off or 1 for On>\n"},
        {{"--batch", "ITF14_ALL", "1"}, "", "Error in number of ITF14 inputs.\n\n", 2,
         "stavewise: --batch ITF14 takes 2 options: "
         "<CheckDigit: 0 for Off or 1 for On> <ITF: 0 for TopBottom or 1 for Rectangle>\n"},
        {{"--exact", "--batch", "UCCEAN_HRT"}, "", "Error in number of UCCEAN inputs.\n\n", 2,
         "stavewise: --batch UCCEAN takes 1 option: <Strict GS1 Compliance: 0 for Off or 1 for On>\n"},
    });
}

TEST(Hints, BatchWithoutKeyword) {
    const std::string usage = readFile(STAVEWISE_FIXTURES "/usage.txt");
    expectHints({
        {{"--batch"}, "ABC\n", usage, 2, "stavewise: --batch takes KEYWORD [OPTIONS] < RECORDS\n"},
    });
}

TEST(Hints, NearestKeyword) {
    expectHints({
        // Case, a dropped letter, a stray hyphen or space, a suffix in the wrong case.
        {{"ean13", "4006381333931", "0"}, "", "", 2,
         "stavewise: unknown barcode type 'ean13" + UNKNOWN_SUFFIX + "stavewise: did you mean EAN13?\n"},
        {{"Code128b", "x"}, "", "", 2,
         "stavewise: unknown barcode type 'Code128b" + UNKNOWN_SUFFIX + "stavewise: did you mean Code128B?\n"},
        {{"Code 39", "x", "0"}, "", "", 2,
         "stavewise: unknown barcode type 'Code 39" + UNKNOWN_SUFFIX + "stavewise: did you mean Code39?\n"},
        {{"UPC-A", "x", "0"}, "", "", 2,
         "stavewise: unknown barcode type 'UPC-A" + UNKNOWN_SUFFIX + "stavewise: did you mean UPCA?\n"},
        {{"GS1DataBar14_all", "x"}, "", "", 2,
         "stavewise: unknown barcode type 'GS1DataBar14_all" + UNKNOWN_SUFFIX +
             "stavewise: did you mean GS1Databar14_ALL?\n"},
        {{"Code39ASCI", "x", "0"}, "", "", 2,
         "stavewise: unknown barcode type 'Code39ASCI" + UNKNOWN_SUFFIX + "stavewise: did you mean Code39ASCII?\n"},
        // Batch mode checks its keyword the same way, before reading anything.
        {{"--batch", "itf14", "1", "0"}, "1234\n", "", 2,
         "stavewise: unknown barcode type 'itf14" + UNKNOWN_SUFFIX + "stavewise: did you mean ITF14?\n"},
        // Nothing near enough: no guess.
        {{"MaxiCode", "x"}, "", "", 2, "stavewise: unknown barcode type 'MaxiCode" + UNKNOWN_SUFFIX},
        {{"E", "x"}, "", "", 2, "stavewise: unknown barcode type 'E" + UNKNOWN_SUFFIX},
        {{"", "x"}, "", "", 2, "stavewise: unknown barcode type '" + UNKNOWN_SUFFIX},
    });
}

TEST(Hints, FlagsThatStandAlone) {
    expectHints({
        {{"--list", "EAN13"}, "", "", 2,
         "stavewise: unknown barcode type '--list" + UNKNOWN_SUFFIX + "stavewise: --list stands alone: stavewise --list\n"},
        {{"--version", "x"}, "", "", 2,
         "stavewise: unknown barcode type '--version" + UNKNOWN_SUFFIX +
             "stavewise: --version stands alone: stavewise --version\n"},
    });
}

TEST(Hints, FlagsWhereTheyDoNotCount) {
    const std::string batchHint =
        "stavewise: --batch counts only as the first argument, or straight after --exact or --gs1: "
        "stavewise --batch KEYWORD [OPTIONS] < RECORDS\n";
    const std::string exactHint =
        "stavewise: --exact counts only as the first argument, or straight after --gs1: "
        "stavewise --exact KEYWORD DATA [OPTIONS]\n";
    const std::string records = "4006381333931\n9780201379624\n";
    expectHints({
        // Read as an option (0) or ignored as surplus: the output as ever.
        {{"Code39", "ABC", "--batch"}, "", runStavewise({"Code39", "ABC", "0"}).out, 0, batchHint},
        {{"EAN13", "4006381333931", "0", "--exact"}, "", runStavewise({"EAN13", "4006381333931", "0"}).out, 0,
         exactHint},
        {{"--exact", "Code39", "ABC", "1", "--batch"}, "", runStavewise({"Code39", "ABC", "1"}).out, 0, batchHint},
        {{"--batch", "EAN13_ALL", "0", "--exact"}, records, runStavewise({"--batch", "EAN13_ALL", "0"}, records).out,
         0, exactHint},
        // After --batch, a flag in the keyword's place is no keyword.
        {{"--batch", "--batch", "EAN13"}, records, "", 2,
         "stavewise: unknown barcode type '--batch" + UNKNOWN_SUFFIX + batchHint},
    });
    // A single run's data is any bytes, flags included: no hint.
    for (const char* flag : {"--batch", "--exact"}) {
        const ProcessResult r = runStavewise({"Code128B_HRT", flag});
        EXPECT_EQ(r.out, std::string(flag) + "\n");
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
    }
}

// Arguments the keyword does not read as they look: each mistyped line
// prints exactly what the line it amounts to prints (standard output, status,
// and after the hints that run's own standard error), and a line that reads
// as meant gets no hint at all.
TEST(Hints, ArgumentsReadOtherwiseThanTheyLook) {
    const std::string quote = "; quote data that holds spaces\n";
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> sameAs;
        std::string input;
        std::string hints;
    };
    const std::vector<Case> cases = {
        // Unquoted data with spaces: the rest is surplus, or an option read as 0.
        {{"Code128Auto", "Hello", "12345678"}, {"Code128Auto", "Hello"}, "",
         "stavewise: Code128Auto takes DATA, so 1 more argument was ignored" + quote},
        {{"Code39", "HELLO", "WORLD", "0"}, {"Code39", "HELLO", "0"}, "",
         "stavewise: option 'WORLD' is not a number; Code39 read it as CheckDigit 0\n"
         "stavewise: Code39 takes DATA and 1 option, so 1 more argument was ignored" + quote},
        {{"EAN13", "4006381", "33393", "0"}, {"EAN13", "4006381", "33393"}, "",
         "stavewise: EAN13 takes DATA and 1 option, so 1 more argument was ignored" + quote},
        {{"ITF14_ALL", "1234567890123", "1", "rect", "x", "y"}, {"ITF14_ALL", "1234567890123", "1", "0"}, "",
         "stavewise: option 'rect' is not a number; ITF14 read it as ITF 0\n"
         "stavewise: ITF14 takes DATA and 2 options, so 2 more arguments were ignored" + quote},
        // EXT2 lists an option it does not read; past it, surplus as ever.
        {{"EXT2", "12", "1", "34"}, {"EXT2", "12", "1"}, "",
         "stavewise: EXT2 takes DATA and 1 option, so 1 more argument was ignored" + quote},
        // atoi's reading, shown with the text escaped and cut.
        {{"Code39", "ABC", "1\tyes"}, {"Code39", "ABC", "1"}, "",
         "stavewise: option '1\\x09yes' is not a number; Code39 read it as CheckDigit 1\n"},
        {{"Code39", "ABC", std::string(40, 'y')}, {"Code39", "ABC", "0"}, "",
         "stavewise: option '" + std::string(32, 'y') + "...' is not a number; Code39 read it as CheckDigit 0\n"},
        {{"UCCEAN", "(01)12345678901231", ""}, {"UCCEAN", "(01)12345678901231", "0"}, "",
         "stavewise: option '' is not a number; UCCEAN read it as Strict GS1 Compliance 0\n"},
        // Batch mode: the data come from standard input, so nothing to quote.
        {{"--batch", "Code39_ALL", "on", "1"}, {"--batch", "Code39_ALL", "0"}, "ABC\n",
         "stavewise: option 'on' is not a number; Code39 read it as CheckDigit 0\n"
         "stavewise: --batch Code39 takes 1 option, so 1 more argument was ignored\n"},
        {{"--batch", "Code128B", "0"}, {"--batch", "Code128B"}, "A\nB\n",
         "stavewise: --batch Code128B takes no option, so 1 more argument was ignored\n"},
        // The status and the run's own messages stay: --exact still rejects.
        {{"--exact", "Code39", "abc", "x"}, {"--exact", "Code39", "abc", "0"}, "",
         "stavewise: option 'x' is not a number; Code39 read it as CheckDigit 0\n"},
        // Flags among the options have their own hint and are not counted twice.
        {{"EAN13", "4006381333931", "0", "--exact", "9"}, {"EAN13", "4006381333931", "0"}, "",
         "stavewise: --exact counts only as the first argument, or straight after --gs1: stavewise --exact KEYWORD DATA [OPTIONS]\n"
         "stavewise: EAN13 takes DATA and 1 option, so 2 more arguments were ignored" + quote},
        // Read as meant: plain numbers (any sign or size), quoted data, the
        // option EXT2 lists, and a single run's data, whatever it holds.
        {{"EAN13", "400638133393", "0"}, {}, "", ""},
        {{"Code39", "ABC", "-1"}, {}, "", ""},
        {{"Code39", "ABC", "+1"}, {}, "", ""},
        {{"UCCEAN", "(01)12345678901231", "99999999999999999999"}, {}, "", ""},
        {{"ITF14", "1234567890123", "1", "0"}, {}, "", ""},
        {{"Code128Auto", "Hello 12345678"}, {}, "", ""},
        {{"EXT5", "12345", "1"}, {}, "", ""},
        {{"Code128B", "1 2 3"}, {}, "", ""},
        {{"--batch", "EAN13_ALL", "0"}, {}, "4006381333931\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.args));
        const ProcessResult r = runStavewise(c.args, c.input);
        if (c.sameAs.empty()) {
            EXPECT_EQ(r.status, 0);
            EXPECT_EQ(r.err, "");
            continue;
        }
        const ProcessResult meant = runStavewise(c.sameAs, c.input);
        EXPECT_EQ(meant.err.find("stavewise: option"), std::string::npos) << "the line it amounts to has no hint";
        EXPECT_EQ(hex(r.out), hex(meant.out));
        EXPECT_EQ(r.status, meant.status);
        EXPECT_EQ(r.err, c.hints + meant.err);
    }
}

TEST(Hints, LongUnknownKeywordGetsNoGuess) {
    // An argument as long as Linux passes: answered at once, nothing guessed.
    const std::string keyword(128 * 1024 - 1, 'C');
    const ProcessResult r = runStavewise({keyword, "x"});
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "stavewise: unknown barcode type '" + keyword + UNKNOWN_SUFFIX);
}

}  // namespace
}  // namespace stavewise::test
