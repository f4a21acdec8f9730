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
        "stavewise: --exact counts only as the first argument: stavewise --exact KEYWORD DATA [OPTIONS]\n";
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
