// The keywords libzint encodes (IntelligentMail and the DataBar Expanded and
// Limited ones): USPS-B-3200's worked examples bar for bar, the table of data
// they refuse on the command line, in batch mode and through the C interface,
// batch mode's records of several lines, and hostile input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/KeywordTable.h"
#include "stavewise/stavewise.h"
#include "support/Corpus.h"
#include "support/Process.h"
#include "zint/Zint.h"

namespace stavewise::test {
namespace {

// Every test here needs libzint (Debian: libzint-dev, which CI installs).
class LibzintTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        if (zint::library(&why) == nullptr) GTEST_SKIP() << "libzint cannot be loaded: " << why;
    }
};

// USPS-B-3200 Rev H (2015-04-20), Appendix C, Examples 1 to 4: the tracking
// code 01234567094987654321 with each length of routing code; and four rows
// of USPS's encoder test cases (uspsIMbEncoderTestCases.csv, cases 1, 4, 10
// and 12), which USPS publishes beside USPS-B-3200. Bars as the USPS
// writes them: T tracker, A ascender, D descender, F full.
struct UspsExample {
    const char* data;
    const char* bars;
    const char* source;
};
constexpr UspsExample USPS_EXAMPLES[] = {
    {"01234567094987654321", "ATTFATTDTTADTAATTDTDTATTDAFDDFADFDFTFFFFFTATFAAAATDFFTDAADFTFDTDT", "Appendix C, example 1"},
    {"01234567094987654321-01234", "DTTAFADDTTFTDTFTFDTDDADADAFADFATDDFTAAAFDTTADFAAATDFDTDFADDDTDFFT",
     "Appendix C, example 2"},
    {"01234567094987654321-012345678", "ADFTTAFDTTTTFATTADTAAATFTFTATDAAAFDDADATATDTDTTDFDTDATADADTDFFTFA",
     "Appendix C, example 3"},
    {"01234567094987654321-01234567891", "AADTFFDFTDADTAADAATFDTDDAAADDTDTTDAFADADDDTFFFDDTTTADFAAADFTDAADA",
     "Appendix C, example 4"},
    {"53379777234994544928-51135759461", "DAFDTDAFFDFTDADTDDFTTFDTATATFFFDFTTFFFTFDDTDAAFATDFTFDFDTTTDTTFDA",
     "encoder test case 1"},
    {"82205455868913559972-54765515722", "TTTADTFFADAFDTTFDTAADATFFFADFFTDDFFFATDADAATAAADDATFTAADFADTADADD",
     "encoder test case 4"},
    {"40120111574675115924-621766091", "ADFFTATTAFTTFTAADTFFATDTDFDDDTTAAFDTDDDFAAFATAFDFDTDTATDDATTADADA",
     "encoder test case 10"},
    {"40120111574675115924", "FAAADFDDADFFDAFDFFTFDFFFFTADFADTTTATTTADDDAFTATADDTADDDATATFFTFDD", "encoder test case 12"},
};

TEST_F(LibzintTest, IntelligentMail_PrintsUspsB3200sExamplesBarForBar) {
    for (const UspsExample& example : USPS_EXAMPLES) {
        SCOPED_TRACE(std::string(example.source) + ": " + example.data);
        const ProcessResult r = runStavewise({"IntelligentMail_ALL", example.data});
        EXPECT_EQ(r.out, std::string(example.bars) + "\n" + example.data + "\n");
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
    }
}

// Data each keyword refuses, with the line it prints and its status: the
// table every host runs (tests/corpus/refused.tsv).
struct Refused {
    std::string keyword;
    std::string data;
    std::vector<std::string> options;
    std::string reason;
    int status;
};

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find(separator, at)) != std::string::npos; at = end + 1)
        fields.push_back(text.substr(at, end - at));
    fields.push_back(text.substr(at));
    return fields;
}

const std::vector<Refused>& refusedTable() {
    static const std::vector<Refused> rows = [] {
        std::vector<Refused> table;
        for (const std::string& line : split(readFile(STAVEWISE_SOURCE_DIR "/tests/corpus/refused.tsv"), '\n')) {
            if (line.empty() || line[0] == '#') continue;
            const std::vector<std::string> f = split(line, '\t');
            EXPECT_EQ(f.size(), 5u) << line;
            if (f.size() != 5) continue;
            std::vector<std::string> options = f[2].empty() ? std::vector<std::string>{} : split(f[2], ' ');
            table.push_back({f[0], fromHex(f[1]), options, f[4], std::stoi(f[3])});
        }
        return table;
    }();
    return rows;
}


std::vector<std::string> argsOf(const std::string& keyword, const Refused& row, bool batch) {
    std::vector<std::string> args{keyword};
    if (batch) args.insert(args.begin(), "--batch");
    else args.push_back(row.data);
    args.insert(args.end(), row.options.begin(), row.options.end());
    return args;
}

TEST_F(LibzintTest, LibzintKeywords_RefuseWhatTheirSymbolCannotCarryInEveryMode) {
    for (const Refused& row : refusedTable()) {
        if (row.data.find('\0') != std::string::npos) continue;  // no argument holds a NUL; the C interface takes it
        for (const char* suffix : {"", "_HRT", "_ALL"}) {
            const std::string keyword = row.keyword + suffix;
            SCOPED_TRACE(keyword + " " + hex(row.data));
            const ProcessResult single = runStavewise(argsOf(keyword, row, /*batch=*/false));
            EXPECT_EQ(single.out, "");
            EXPECT_EQ(single.err, "stavewise: " + row.keyword + ": " + row.reason + "\n");
            EXPECT_EQ(single.status, row.status);
            // Under --exact and --gs1 the refusal is the same.
            std::vector<std::string> checked = argsOf(keyword, row, /*batch=*/false);
            checked.insert(checked.begin(), "--exact");
            EXPECT_EQ(runStavewise(checked).status, row.status);
        }
    }
}

// In batch mode a refused record is reported with its number and prints an
// empty line for each line it would have printed; a stacked record, of any
// number of lines, prints only the empty line that follows each of its
// records. The run ends with the strongest status.
TEST_F(LibzintTest, LibzintKeywords_RefuseRecordsInBatchModeAndGoOn) {
    for (const Refused& row : refusedTable()) {
        if (row.data.find('\0') != std::string::npos) continue;  // the C interface below takes it
        const std::string good = row.keyword == "IntelligentMail" ? "01234567094987654321"
                                 : row.keyword == "GS1DatabarLimited" ? "1501234567890"
                                                                                  : "(01)09501101530003";
        const bool stacked = row.keyword == "GS1DatabarExpandedStacked";
        for (const char* suffix : {"", "_ALL"}) {
            const std::string keyword = row.keyword + suffix;
            SCOPED_TRACE(keyword + " " + row.data);
            std::vector<std::string> single{keyword, good};
            single.insert(single.end(), row.options.begin(), row.options.end());
            const ProcessResult goodRun = runStavewise(single);
            const bool optionRefused = goodRun.status != 0;  // the option itself is out of range
            const ProcessResult batch = runStavewise(argsOf(keyword, row, /*batch=*/true), good + "\n" + row.data + "\n");
            const std::string refusedLines = stacked ? "\n" : std::string(suffix) == "_ALL" ? "\n\n" : "\n";
            const std::string goodLines = optionRefused ? refusedLines : goodRun.out + (stacked ? "\n" : "");
            EXPECT_EQ(hex(batch.out), hex(goodLines + refusedLines));
            const std::string report =
                "stavewise: record 2: " + row.keyword + ": " + row.reason + "\n";
            EXPECT_EQ(batch.err, optionRefused ? "stavewise: record 1: " + row.keyword + ": " +
                                                     row.reason + "\n" + report
                                               : report);
            EXPECT_EQ(batch.status, row.status);
        }
    }
}

TEST_F(LibzintTest, LibzintKeywords_RefuseThroughTheCInterfaceWithTheCommandsReason) {
    for (const Refused& row : refusedTable()) {
        SCOPED_TRACE(row.keyword + " " + hex(row.data));
        std::vector<int> options;
        for (const std::string& o : row.options) options.push_back(stavewise_parse_option(o.data(), o.size()));
        const stavewise_status expected = row.status == 4 ? STAVEWISE_NOT_GS1 : STAVEWISE_INVALID_DATA;
        char out[512];
        std::size_t length = 99;
        for (unsigned flags : {0u, STAVEWISE_EXACT, STAVEWISE_GS1}) {
            EXPECT_EQ(stavewise_encode(row.keyword.c_str(), row.data.data(), row.data.size(), options.data(), options.size(),
                                       flags, out, sizeof out, &length),
                      expected);
            EXPECT_EQ(stavewise_check_reason(row.keyword.c_str(), row.data.data(), row.data.size(), options.data(),
                                             options.size(), flags, out, sizeof out, &length),
                      expected);
            EXPECT_EQ(std::string(out, length), row.keyword + ": " + row.reason);
        }
        // The many-records call gives each record its status, and nothing.
        const std::string column = "01234567094987654321" + row.data;
        const std::int64_t offsets[] = {0, 20, static_cast<std::int64_t>(column.size())};
        std::int64_t outOffsets[3] = {};
        unsigned char statuses[2] = {99, 99};
        std::size_t done = 0;
        ASSERT_EQ(stavewise_encode_many(row.keyword.c_str(), options.data(), options.size(), 0, column.data(), offsets, 2, out,
                                        sizeof out, outOffsets, statuses, &done),
                  STAVEWISE_OK);
        EXPECT_EQ(statuses[1], expected);
        EXPECT_EQ(outOffsets[2], outOffsets[1]);
    }
}

// The stacked symbol is one line per row; every segment count lays the same
// data out in its own number of rows, each record followed by an empty line
// in batch mode.
TEST_F(LibzintTest, GS1DatabarExpandedStacked_PrintsARowPerLineAndAnEmptyLineAfterEachBatchRecord) {
    const std::string data = "(01)09501101530003(3103)001750(3922)0899(17)270115(10)LOT42";
    std::string batchInput, expected;
    std::size_t previousRows = 100;
    for (int segments = 2; segments <= 22; segments += 2) {
        SCOPED_TRACE(segments);
        const ProcessResult r = runStavewise({"GS1DatabarExpandedStacked", data, std::to_string(segments)});
        ASSERT_EQ(r.status, 0) << r.err;
        std::size_t rows = 0;
        for (char c : r.out) rows += c == '\n';
        EXPECT_LE(rows, previousRows) << "wider rows, no more of them";
        previousRows = rows;
        const ProcessResult batch =
            runStavewise({"--batch", "GS1DatabarExpandedStacked", std::to_string(segments)}, data + "\n" + data);
        EXPECT_EQ(batch.out, r.out + "\n" + r.out + "\n");
    }
    EXPECT_EQ(previousRows, 1u) << "22 segments hold the whole symbol in one row";
    EXPECT_EQ(runStavewise({"GS1DatabarExpandedStacked", data, "0"}).out,
              runStavewise({"GS1DatabarExpandedStacked", data, "4"}).out);
}

// Whatever a cell holds: a clear refusal, one line, nothing printed.
TEST_F(LibzintTest, LibzintKeywords_HostileInputIsRefusedInOneLine) {
    std::string everyByte;
    for (int b = 1; b <= 255; ++b) everyByte.push_back(static_cast<char>(b));
    const std::vector<std::string> inputs = {everyByte, "\xC0\xAF" "12", "(\xFF)1", "((01)", "(01", "()",
                                             std::string(128 * 1024 - 1, '1'), repeat("(01)09501101530003", 500)};
    for (std::size_t i = api::FITTING_KEYWORD_COUNT; i < api::LINEAR_KEYWORD_COUNT; ++i) {
        const std::string keyword(api::KEYWORD_TABLE[i].keyword);
        for (const std::string& data : inputs) {
            SCOPED_TRACE(keyword + " " + hex(data.substr(0, 16)));
            // Every option the keyword reads, and no more, which would bring a hint.
            std::vector<std::string> args{keyword + "_ALL", data};
            args.resize(2 + static_cast<std::size_t>(api::KEYWORD_TABLE[i].info.option_count), "4");
            const ProcessResult r = runStavewise(args);
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err.rfind("stavewise: " + keyword + ": ", 0), 0u) << r.err;
            EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line";
            EXPECT_TRUE(r.status == 4 || r.status == 6) << r.status;
        }
        // And as records: a line longer than the read buffer too.
        std::string records;
        for (const std::string& data : inputs)
            if (data.find('\n') == std::string::npos) records += data + "\n";
        const ProcessResult batch = runStavewise({"--batch", keyword, "4"}, records);
        EXPECT_TRUE(batch.status == 4 || batch.status == 6) << keyword;
        for (char c : batch.out) EXPECT_EQ(c, '\n') << keyword;
    }
}

}  // namespace
}  // namespace stavewise::test
