// Batch mode must print exactly what one run per record prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "api/KeywordTable.h"
#include "code128/Code128B.h"
#include "support/Process.h"

namespace stavewise::test {
namespace {

// What an _ALL run prints for the data.
template <class Encoder>
std::string singleRunOutput(const std::string& data) {
    Encoder encoder(data);
    std::string out = encoder.encode() + "\n";
    return out + encoder.getHumanReadableText() + "\n";
}

// Records with the endings batch input may have; the last has no line feed.
const std::vector<std::string> RECORDS = {"",          "12345", "4006381333931", "Hello World\t42", "Gr\xC3\xBC\xC3\x9F" "e 123",
                                          "(01)12345678901231(10)ABC", "A1234567890B", "99"};
std::string recordFile() {
    std::string file;
    for (std::size_t i = 0; i < RECORDS.size(); ++i) {
        file += RECORDS[i];
        if (i + 1 == RECORDS.size()) break;
        file += i % 2 ? "\r\n" : "\n";
    }
    return file;
}

// What batch mode prints for record i (from 0) given what a single run of it
// printed: the same, and for a two-dimensional keyword an empty line after
// it; a record it refuses (status 6) is that empty line alone, reported with
// its number. Returns the run's status.
int addBatchRecord(const api::KeywordRow& row, std::size_t i, const ProcessResult& single, std::string& out,
                   std::string& err) {
    if (row.refuse != nullptr && single.status == 6) {
        EXPECT_EQ(single.out, "");
        EXPECT_EQ(single.err.rfind("stavewise: ", 0), 0u) << single.err;
        out += "\n";
        err += "stavewise: record " + std::to_string(i + 1) + ": " + single.err.substr(11);
        return 6;
    }
    EXPECT_EQ(single.status, 0) << single.err;
    out += single.out;
    if (row.refuse != nullptr) out += "\n";
    return 0;
}

// One test per keyword, so that the runs spread over the test jobs.
class BatchPerKeyword : public ::testing::TestWithParam<std::size_t> {};

TEST_P(BatchPerKeyword, EqualsOneRunPerRecordInEveryMode) {
    const api::KeywordRow& row = api::KEYWORD_TABLE[GetParam()];
    const std::string input = recordFile();
    for (const char* suffix : {"", "_HRT", "_ALL"}) {
        for (const char* option : {"1", "0"}) {
            const std::string keyword = std::string(row.keyword) + suffix;
            SCOPED_TRACE(keyword + " option " + option);
            std::vector<std::string> options(static_cast<std::size_t>(api::optionsRead(row)), option);
            std::string expected, expectedErr;
            int expectedStatus = 0;
            for (std::size_t i = 0; i < RECORDS.size(); ++i) {
                std::vector<std::string> args{keyword, RECORDS[i]};
                args.insert(args.end(), options.begin(), options.end());
                ProcessResult single = runStavewise(args);
                expectedStatus = std::max(expectedStatus, addBatchRecord(row, i, single, expected, expectedErr));
            }
            std::vector<std::string> args{"--batch", keyword};
            args.insert(args.end(), options.begin(), options.end());
            ProcessResult batch = runStavewise(args, input);
            EXPECT_EQ(hex(batch.out), hex(expected));
            EXPECT_EQ(batch.err, expectedErr);
            EXPECT_EQ(batch.status, expectedStatus);
        }
    }
}

// The keywords that refuse data are judged by their own tests (LinearE2ETest.cpp).
INSTANTIATE_TEST_SUITE_P(EveryKeyword, BatchPerKeyword, ::testing::Range<std::size_t>(0, api::FITTING_KEYWORD_COUNT),
                         [](const ::testing::TestParamInfo<std::size_t>& param) {
                             return std::string(api::KEYWORD_TABLE[param.param].keyword);
                         });

// --exact over the same records: each record prints what one --exact run of
// it prints, a rejected one as empty lines in its place with its number on
// standard error; and on records every run accepts, the flag changes nothing.
TEST_P(BatchPerKeyword, ExactEqualsOneExactRunPerRecord) {
    const api::KeywordRow& row = api::KEYWORD_TABLE[GetParam()];
    // Numbers that the fixed-length keywords carry as given, so that every
    // keyword has accepted records.
    std::vector<std::string> records = RECORDS;
    records.insert(records.end(), {"96385074", "036000291452", "654321"});
    for (const char* suffix : {"", "_HRT", "_ALL"}) {
        for (const char* option : {"1", "0"}) {
            const std::string keyword = std::string(row.keyword) + suffix;
            SCOPED_TRACE(keyword + " option " + option);
            const std::vector<std::string> options(static_cast<std::size_t>(api::optionsRead(row)), option);
            std::string input, expectedOut, expectedErr, acceptedInput, acceptedOut;
            int expectedStatus = 0;
            for (std::size_t i = 0; i < records.size(); ++i) {
                std::vector<std::string> args{"--exact", keyword, records[i]};
                args.insert(args.end(), options.begin(), options.end());
                const ProcessResult single = runStavewise(args);
                input += records[i] + "\n";
                if (row.refuse != nullptr) {
                    // --exact finds nothing to reject in a two-dimensional
                    // symbol, which carries the data or refuses it.
                    const int status = addBatchRecord(row, i, single, expectedOut, expectedErr);
                    expectedStatus = std::max(expectedStatus, status);
                    if (status == 0) {
                        acceptedInput += records[i] + "\r\n";
                        acceptedOut += single.out + "\n";
                    }
                } else if (single.status == 0) {
                    expectedOut += single.out;
                    acceptedInput += records[i] + "\r\n";
                    acceptedOut += single.out;
                } else {
                    ASSERT_EQ(single.status, 3);
                    ASSERT_EQ(single.err.rfind("stavewise: ", 0), 0u) << single.err;
                    expectedOut += suffix == std::string("_ALL") ? "\n\n" : "\n";
                    expectedErr += "stavewise: record " + std::to_string(i + 1) + ": " + single.err.substr(11);
                    expectedStatus = 3;
                }
            }
            std::vector<std::string> args{"--exact", "--batch", keyword};
            args.insert(args.end(), options.begin(), options.end());
            const ProcessResult batch = runStavewise(args, input);
            EXPECT_EQ(hex(batch.out), hex(expectedOut));
            EXPECT_EQ(batch.err, expectedErr);
            EXPECT_EQ(batch.status, expectedStatus);

            // Option 1 is the smallest size of some two-dimensional keywords,
            // too small for every record; option 0 has them accepted.
            if (row.refuse != nullptr && acceptedInput.empty() && option == std::string("1")) continue;
            ASSERT_FALSE(acceptedInput.empty());
            const ProcessResult exact = runStavewise(args, acceptedInput);
            args.erase(args.begin());
            const ProcessResult plain = runStavewise(args, acceptedInput);
            EXPECT_EQ(hex(exact.out), hex(acceptedOut));
            EXPECT_EQ(hex(exact.out), hex(plain.out));
            EXPECT_EQ(exact.err, plain.err);
            EXPECT_EQ(exact.status, plain.status);
        }
    }
}

TEST(Batch, ExactKeepsRecordNAtLineN) {
    struct Row {
        const char* keyword;
        std::string input;
        std::string out;
        std::string err;
        int status;
    };
    const std::string record2 = "stavewise: record 2: Code39: 'a' (byte 1) cannot be encoded\n";
    const std::vector<Row> rows = {
        {"Code39", "ABC\nabc\nDEF\n", "*ABC*\n\n*DEF*\n", record2, 3},
        {"Code39_HRT", "ABC\r\nabc\r\nDEF", "*ABC*\n\n*DEF*\n", record2, 3},
        {"Code39_ALL", "ABC\nabc\nDEF\n", "*ABC*\n*ABC*\n\n\n*DEF*\n*DEF*\n", record2, 3},
        {"Code39", "abc\nABC\nabc", "\n*ABC*\n\n",
         "stavewise: record 1: Code39: 'a' (byte 1) cannot be encoded\n"
         "stavewise: record 3: Code39: 'a' (byte 1) cannot be encoded\n",
         3},
        {"Code39", "ABC\n\nDEF\n", "*ABC*\n**\n*DEF*\n", "", 0},
        {"Code39", "", "", "", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.keyword) + " " + hex(row.input));
        const ProcessResult r = runStavewise({"--exact", "--batch", row.keyword, "0"}, row.input);
        EXPECT_EQ(hex(r.out), hex(row.out));
        EXPECT_EQ(r.err, row.err);
        EXPECT_EQ(r.status, row.status);
    }
}

TEST(Batch, ExactAnswersEachLineBeforeTheNextArrives) {
    Coprocess p({STAVEWISE_BINARY, "--exact", "--batch", "Code39_ALL", "0"});
    for (const auto& [record, answer] : std::vector<std::pair<std::string, std::string>>{
             {"ABC", "*ABC*\n*ABC*\n"}, {"abc", "\n\n"}, {"DEF", "*DEF*\n*DEF*\n"}}) {
        p.write(record + "\n");
        EXPECT_EQ(p.readLines(2), answer) << record;
    }
    EXPECT_EQ(p.finish(), 3);
}

TEST(Batch, RecordBoundaries) {
    struct Row {
        const char* name;
        std::string input;
        std::string out;
    };
    const std::vector<Row> rows = {
        {"no input, no records", "", ""},
        {"one empty line is one empty record", "\n", "\n"},
        {"only the last CR goes", "A\r\r\n", "A\n"},
        {"CR alone is data", "A\rB\n", "AB\n"},
        {"last line without line feed", "A\nB", "A\nB\n"},
        {"NUL is data", std::string("A\0B\n", 4), "A`B\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Code128B drops CR; Code128A draws NUL as "`".
        const char* keyword = row.input.find('\0') != std::string::npos ? "Code128A_HRT" : "Code128B_HRT";
        ProcessResult r = runStavewise({"--batch", keyword}, row.input);
        EXPECT_EQ(hex(r.out), hex(row.out));
        EXPECT_EQ(r.status, 0);
    }
}

TEST(Batch, VeryLongLine) {
    const std::string line(64 * 1024 * 1024, 'A');
    ProcessResult r = runStavewise({"--batch", "Code128B_ALL"}, line + "\nAB\n");
    std::string expected = singleRunOutput<Code128B>(line.substr(0, 300)) + singleRunOutput<Code128B>("AB");
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.status, 0);
}

TEST(Batch, KeywordAndOptionsCheckedBeforeReading) {
    struct Row {
        std::vector<std::string> batchArgs;
        std::vector<std::string> singleArgs;
    };
    const std::vector<Row> rows = {
        {{"--batch", "Bogus"}, {"Bogus", "x"}},
        {{"--batch", "code128a"}, {"code128a", "x"}},
    };
    for (const Row& row : rows) {
        ProcessResult batch = runStavewise(row.batchArgs, "ABC\n");
        ProcessResult single = runStavewise(row.singleArgs);
        EXPECT_EQ(batch.out, single.out);
        EXPECT_EQ(batch.err, single.err);
        EXPECT_EQ(batch.status, single.status);
        EXPECT_EQ(batch.status, 2);
    }
}

TEST(Batch, ArgumentCountErrorWithoutWaitingForInput) {
    for (std::size_t i = 0; i < api::KEYWORD_COUNT; ++i) {
        const api::KeywordRow& row = api::KEYWORD_TABLE[i];
        if (api::optionsRead(row) == 0) continue;
        const std::string keyword(row.keyword);
        std::string expected = "Error in number of " + keyword + " inputs.\n\n";
        Coprocess p({STAVEWISE_BINARY, "--batch", keyword});
        EXPECT_EQ(p.readLines(2), expected);  // answered while its input is still open
        EXPECT_EQ(p.finish(), 2);
    }
}

TEST(Batch, AnswersEachLineBeforeTheNextArrives) {
    Coprocess p({STAVEWISE_BINARY, "--batch", "Code128B_ALL"});
    for (const char* record : {"first", "", "third"}) {
        p.write(std::string(record) + "\n");
        EXPECT_EQ(p.readLines(2), singleRunOutput<Code128B>(record)) << record;
    }
    EXPECT_EQ(p.finish(), 0);
}

TEST(OutputErrors, FullDiskIsAFailure) {
    const std::string message = "stavewise: cannot write standard output: No space left on device\n";
    ProcessResult single = runProcess({STAVEWISE_BINARY, "Code128A", "ABC"}, "", "/dev/full");
    EXPECT_EQ(single.err, message);
    EXPECT_EQ(single.status, 1);
    ProcessResult batch = runProcess({STAVEWISE_BINARY, "--batch", "Code128A"}, "ABC\nDEF\n", "/dev/full");
    EXPECT_EQ(batch.err, message);
    EXPECT_EQ(batch.status, 1);
    ProcessResult usage = runProcess({STAVEWISE_BINARY}, "", "/dev/full");
    EXPECT_EQ(usage.err, message);
    EXPECT_EQ(usage.status, 1);
}

// The two-dimensional keywords, after the linear ones.
const std::string MATRIX_LIST =
    "QRCode <ECC Level: 0 for M, 1 for L, 2 for M, 3 for Q or 4 for H> <Version: 0 for automatic or 1 to 40>\n"
    "MicroQR <ECC Level: 0 for automatic, 1 for L, 2 for M or 3 for Q> <Version: 0 for automatic or 1 to 4 for M1 to "
    "M4>\n"
    "DataMatrix <Shape: 0 for Square or 1 for Rectangular> <Size: 0 for automatic or 1 to 30>\n"
    "GS1DataMatrix <Shape: 0 for Square or 1 for Rectangular> <Size: 0 for automatic or 1 to 30>\n"
    "GS1QRCode <ECC Level: 0 for M, 1 for L, 2 for M, 3 for Q or 4 for H> <Version: 0 for automatic or 1 to 40>\n"
    "GS1DigitalLinkQR <ECC Level: 0 for M, 1 for L, 2 for M, 3 for Q or 4 for H> <Version: 0 for automatic or 1 to "
    "40>\n"
    "GS1DigitalLinkDataMatrix <Shape: 0 for Square or 1 for Rectangular> <Size: 0 for automatic or 1 to 30>\n"
    "Aztec <Error Correction: 0 for automatic or 1 to 4 for 10, 23, 36 or 50 %> <Size: 0 for automatic or 1 to 36>\n"
    "PDF417 <ECC Level: 0 for automatic or 1 to 9 for levels 0 to 8> <Columns: 0 for automatic or 1 to 30>\n";

TEST(Cli, VersionAndList) {
    ProcessResult version = runStavewise({"--version"});
    EXPECT_EQ(version.out.rfind("stavewise ", 0), 0u) << version.out;
    EXPECT_EQ(version.status, 0);

    // Table order, options labelled as in the usage text.
    const std::string checkDigit = " <CheckDigit: 0 for Off or 1 for On>\n";
    const std::string extended = " <Extended Style: 0 for Off or 1 for On>\n";
    ProcessResult list = runStavewise({"--list"});
    EXPECT_EQ(list.out, "Codabar\nCode39" + checkDigit + "Code39ASCII" + checkDigit + "Code93" + checkDigit +
                            "Code128A\nCode128B\nCode128C\nCode128Auto\nEXT2" + extended + "EXT5" + extended +
                            "I2of5" + checkDigit + "Industrial2of5" + checkDigit + "ModifiedPlessy" + checkDigit +
                            "UPCA" + extended + "UPCE" + extended + "EAN13" + extended + "EAN8" + extended +
                            "POSTNET\nGS1Databar14\nITF14 <CheckDigit: 0 for Off or 1 for On> <ITF: 0 for TopBottom or 1 "
                            "for Rectangle>\nUCCEAN <Strict GS1 Compliance: 0 for Off or 1 for On>\n"
                            "IntelligentMail\nGS1DatabarExpandedStacked <Segments Per Row: 2 to 22, even; 0 for 4>\n"
                            "GS1DatabarExpanded\nGS1DatabarLimited\n" +
                            MATRIX_LIST);
    EXPECT_EQ(list.status, 0);
}

}  // namespace
}  // namespace stavewise::test
