// --gs1 on the command line, in batch mode and through the C interface, from
// the table every host runs (tests/corpus/gs1-cases.tsv): the same verdict
// and reason in each, accepted data printed exactly as without the flag, and
// the flag's place among the others.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "stavewise/stavewise.h"
#include "support/CliCase.h"
#include "support/Process.h"

namespace stavewise::test {
namespace {

struct Gs1Case {
    std::string keyword;
    std::string data;
    std::vector<std::string> options;
    std::string fault;  // after "KEYWORD: "; empty for valid data
};

std::vector<Gs1Case> readCases() {
    std::ifstream in(std::string(STAVEWISE_SOURCE_DIR) + "/tests/corpus/gs1-cases.tsv");
    std::vector<Gs1Case> cases;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream row(line);
        for (std::string field; std::getline(row, field, '\t');) fields.push_back(field);
        fields.resize(4);
        Gs1Case c{fields[0], fields[1], {}, fields[3]};
        std::stringstream options(fields[2]);
        for (std::string option; options >> option;) c.options.push_back(option);
        cases.push_back(c);
    }
    return cases;
}

const std::vector<Gs1Case>& cases() {
    static const std::vector<Gs1Case> table = readCases();
    return table;
}

std::vector<std::string> arguments(const Gs1Case& c, std::vector<std::string> front, bool withData = true) {
    front.push_back(c.keyword);
    if (withData) front.push_back(c.data);
    front.insert(front.end(), c.options.begin(), c.options.end());
    return front;
}

std::string reason(const Gs1Case& c) { return c.keyword + ": " + c.fault; }

TEST(Gs1, TableHasEveryVerdict) {
    ASSERT_GT(cases().size(), 30u);
    std::size_t faults = 0;
    for (const Gs1Case& c : cases()) faults += c.fault.empty() ? 0 : 1;
    EXPECT_GT(faults, 10u);
    EXPECT_LT(faults, cases().size());
}

TEST(Gs1, CommandLine) {
    std::vector<CliCase> runs;
    for (const Gs1Case& c : cases()) {
        if (!c.fault.empty()) {
            runs.push_back({arguments(c, {"--gs1"}), "", 4, "stavewise: " + reason(c) + "\n"});
            continue;
        }
        // Accepted data prints what the run without the flag prints, in
        // every mode, and with --exact in front too when nothing is lost.
        for (const std::string suffix : {"", "_HRT", "_ALL"}) {
            Gs1Case shown = c;
            shown.keyword += suffix;
            const ProcessResult plain = runStavewise(arguments(shown, {}));
            ASSERT_EQ(plain.status, 0) << describe(arguments(shown, {}));
            runs.push_back({arguments(shown, {"--gs1"}), plain.out, 0});
        }
    }
    expectCli(runs);
}

// Each keyword and option set's records in one run: record N at line N, the
// rejected ones empty and reported by number, status 4 at the end.
TEST(Gs1, BatchPerRecord) {
    std::map<std::string, std::vector<const Gs1Case*>> groups;
    for (const Gs1Case& c : cases()) groups[describe(arguments(c, {}, false))].push_back(&c);
    for (const auto& [name, group] : groups) {
        SCOPED_TRACE(name);
        std::string input, out, err;
        int status = 0;
        for (std::size_t i = 0; i < group.size(); ++i) {
            const Gs1Case& c = *group[i];
            input += c.data + "\n";
            if (c.fault.empty()) {
                out += runStavewise(arguments(c, {})).out;
            } else {
                out += "\n";
                err += "stavewise: record " + std::to_string(i + 1) + ": " + reason(c) + "\n";
                status = 4;
            }
        }
        const ProcessResult batch = runStavewise(arguments(*group[0], {"--gs1", "--batch"}, false), input);
        EXPECT_EQ(batch.out, out);
        EXPECT_EQ(batch.err, err);
        EXPECT_EQ(batch.status, status);
    }
}

std::vector<int> optionValues(const Gs1Case& c) {
    std::vector<int> values;
    for (const std::string& o : c.options) values.push_back(stavewise_parse_option(o.data(), o.size()));
    values.push_back(0);  // never read; keeps data() valid for keywords without options
    return values;
}

TEST(Gs1, CInterface) {
    for (const Gs1Case& c : cases()) {
        SCOPED_TRACE(c.keyword + " " + c.data);
        const std::vector<int> options = optionValues(c);
        char out[4096];
        std::size_t length = 0;
        const stavewise_status checked = stavewise_check_reason(c.keyword.c_str(), c.data.data(), c.data.size(),
                                                                options.data(), c.options.size(), STAVEWISE_GS1, out,
                                                                sizeof out, &length);
        const stavewise_status encoded = stavewise_encode(c.keyword.c_str(), c.data.data(), c.data.size(),
                                                          options.data(), c.options.size(), STAVEWISE_GS1, out,
                                                          sizeof out, &length);
        if (c.fault.empty()) {
            EXPECT_EQ(checked, STAVEWISE_OK);
            EXPECT_EQ(encoded, STAVEWISE_OK);
            continue;
        }
        EXPECT_EQ(encoded, STAVEWISE_NOT_GS1);
        EXPECT_EQ(checked, STAVEWISE_NOT_GS1);
        ASSERT_EQ(stavewise_check_reason(c.keyword.c_str(), c.data.data(), c.data.size(), options.data(),
                                         c.options.size(), STAVEWISE_GS1, out, sizeof out, &length),
                  STAVEWISE_NOT_GS1);
        EXPECT_EQ(std::string(out, length), reason(c));
        // Many records: the status per record, an empty output for it.
        const std::int64_t offsets[] = {0, static_cast<std::int64_t>(c.data.size())};
        std::int64_t outOffsets[2];
        unsigned char status = 0;
        std::size_t done = 0;
        ASSERT_EQ(stavewise_encode_many(c.keyword.c_str(), options.data(), c.options.size(), STAVEWISE_GS1,
                                        c.data.data(), offsets, 1, out, sizeof out, outOffsets, &status, &done),
                  STAVEWISE_OK);
        EXPECT_EQ(status, STAVEWISE_NOT_GS1);
        EXPECT_EQ(outOffsets[1], 0);
    }
}

// The keyword table says which keywords the flag checks: those of the table,
// besides the keywords that refuse data and so check always, which their own
// table of refusals covers.
TEST(Gs1, KeywordTableNamesTheCheckedKeywords) {
    std::set<std::string> checked;
    for (std::size_t i = 0; i < stavewise_keyword_count(); ++i)
        if (stavewise_keyword_at(i)->gs1_checked != 0 && stavewise_keyword_at(i)->refuses_data == 0)
            checked.insert(stavewise_keyword_at(i)->keyword);
    std::set<std::string> tabled;
    for (const Gs1Case& c : cases()) tabled.insert(c.keyword);
    EXPECT_EQ(checked, tabled);
}

TEST(Gs1, WhereTheFlagMayStand) {
    const std::string misplaced = "stavewise: --gs1 must come first, once: stavewise --gs1 KEYWORD DATA [OPTIONS]\n";
    const ProcessResult valid = runStavewise({"UCCEAN", "(01)09501101530003", "1"});
    expectCli({
        // Both checks, in either order; --exact's verdict comes first.
        {{"--gs1", "--exact", "UCCEAN", "(01)09501101530003", "1"}, valid.out, 0},
        {{"--exact", "--gs1", "UCCEAN", "(01)09501101530003", "1"}, valid.out, 0},
        {{"--exact", "--gs1", "UCCEAN", "(01)0950110153000-4", "1"}, "", 3,
         "stavewise: UCCEAN: '-' (byte 18) cannot be encoded\n"},
        // Not an --exact fault: the data is fitted as it always is, and the
        // GS1 check judges what the symbol carries.
        {{"--gs1", "UCCEAN", "(01) 09501101530004", "1"}, "", 4,
         "stavewise: UCCEAN: AI (01): check digit 4 given, 3 computed\n"},
        {{"--gs1", "--gs1", "UCCEAN", "(01)09501101530003", "1"}, "", 2, misplaced},
        {{"--gs1", "UCCEAN", "(01)09501101530003", "1", "--gs1"}, "", 2, misplaced},
        {{"--exact", "UCCEAN", "(01)09501101530003", "1", "--gs1"}, "", 2, misplaced},
        // A single run's data is never read as a flag.
        {{"--gs1", "UCCEAN_HRT", "--gs1", "1"}, "", 4,
         "stavewise: UCCEAN: without brackets, character 1 '-' cannot be part of an AI: bracket the AIs, as "
         "(01)09501101530003\n"},
        {{"--gs1", "Code128B", "ABC"}, "", 2,
         "stavewise: --gs1 checks the GS1 keywords only: UPCA, UPCE, EAN13, EAN8, GS1Databar14, ITF14, UCCEAN, "
        "GS1DatabarExpandedStacked, GS1DatabarExpanded, GS1DatabarLimited, GS1DataMatrix, GS1QRCode, "
         "GS1DigitalLinkQR, GS1DigitalLinkDataMatrix\n"},
        {{"--gs1", "--batch", "Code39", "0"}, "", 2,
         "stavewise: --gs1 checks the GS1 keywords only: UPCA, UPCE, EAN13, EAN8, GS1Databar14, ITF14, UCCEAN, "
        "GS1DatabarExpandedStacked, GS1DatabarExpanded, GS1DatabarLimited, GS1DataMatrix, GS1QRCode, "
         "GS1DigitalLinkQR, GS1DigitalLinkDataMatrix\n"},
    });
    // Batch with both: the stronger status, each record's own reason.
    const ProcessResult both = runStavewise({"--exact", "--gs1", "--batch", "UCCEAN_HRT", "1"},
                                            "(01)09501101530003\n(01)09501101530004\n(01)0950110153000-3\n");
    EXPECT_EQ(both.out, "(01)09501101530003\n\n\n");
    EXPECT_EQ(both.err,
              "stavewise: record 2: UCCEAN: AI (01): check digit 4 given, 3 computed\n"
              "stavewise: record 3: UCCEAN: '-' (byte 18) cannot be encoded\n");
    EXPECT_EQ(both.status, 3);
}

// Fuzzing's findings: a reason shows every byte printable, and a line too long
// to hold in batch mode is judged as a single run judges it.
TEST(Gs1, ReasonsOfHostileData) {
    const std::string bracket = "stavewise: UCCEAN: without brackets, ";
    expectCli({
        {{"--gs1", "UCCEAN", std::string("0109501101530003256\x19", 20), "1"}, "", 4,
         bracket + "character 17: no AI GS1 defines begins 256\\x19, so the data cannot be split into AIs: "
                   "bracket them, as (01)09501101530003\n"},
        {{"--gs1", "UCCEAN", std::string("0109501101530003338\x01", 20), "1"}, "", 4,
         bracket + "character 20 '\\x01' cannot be part of an AI: bracket the AIs, as (01)09501101530003\n"},
    });
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"ITF14", "0", "0"}, {"EAN13", "0"}, {"GS1Databar14"}}) {
        SCOPED_TRACE(args[0]);
        const std::string line = "4006381333934" + repeat("1", 70000);
        std::vector<std::string> single{"--gs1", args[0], line};
        single.insert(single.end(), args.begin() + 1, args.end());
        const ProcessResult one = runStavewise(single);
        std::vector<std::string> batch{"--gs1", "--batch"};
        batch.insert(batch.end(), args.begin(), args.end());
        const ProcessResult many = runStavewise(batch, line + "\n");
        EXPECT_EQ(many.status, one.status);
        EXPECT_EQ(many.err, one.err.empty() ? "" : "stavewise: record 1: " + one.err.substr(11));
    }
}

}  // namespace
}  // namespace stavewise::test
