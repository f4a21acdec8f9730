// --sizes DPI: the point sizes at which one module is a whole number of printer
// dots, checked against sizes worked out by hand. A module is 1/16 em (64 of
// 1024 units), 1/14 em for DataBar (72 of 1008) and 3/11 em for POSTNET's bar
// pitch (300 of 1100); at S pt it is S x fraction / 72 in, so n dots at D dpi
// need S = n x 72 / (D x fraction).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/Process.h"

namespace stavewise::test {
namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string field; in >> field;) out.push_back(field);
    return out;
}

// The point size column that the legend gives `family`, counted from 0 after
// the three columns of dots, mm and mil; -1 when no legend line names it.
int columnOf(const std::vector<std::string>& output, const std::string& family) {
    for (const std::string& line : output) {
        if (line.size() < 3 || line[1] != ':' || line[0] < 'A' || line[0] > 'Z') continue;
        const std::string list = ", " + line.substr(3, line.find(" (1 module") - 3) + ", ";
        if (list.find(", " + family + ", ") != std::string::npos) return line[0] - 'A';
    }
    return -1;
}

// The table row for `dots` dots per module, split into its fields.
std::vector<std::string> rowOf(const std::vector<std::string>& output, int dots) {
    for (const std::string& line : output) {
        const std::vector<std::string> f = fields(line);
        if (!f.empty() && f[0] == std::to_string(dots) && f.size() > 3) return f;
    }
    return {};
}

struct SizeRow {
    int dpi;
    const char* family;
    int dots;
    const char* points;
    const char* mm;
    const char* mil;
    const char* working;
};

TEST(Sizes, PointSizesForWholeDotsPerModule) {
    const std::vector<SizeRow> rows = {
        {203, "Stavewise EAN", 2, "11.35", "0.250", "9.9", "2 x 72 x 16 / 203 = 11.349; 2 x 25.4 / 203 = 0.2502 mm"},
        {203, "Stavewise Code 128", 3, "17.02", "0.375", "14.8", "3 x 1152 / 203 = 17.024; 3000 / 203 = 14.78 mil"},
        {203, "Stavewise DataBar", 2, "9.93", "0.250", "9.9", "2 x 72 x 14 / 203 = 9.931"},
        {203, "Stavewise POSTNET", 9, "11.70", "1.126", "44.3", "9 x 72 x 11 / (3 x 203) = 11.704 (USPS: 11-13.2)"},
        {300, "Stavewise ITF-14", 4, "15.36", "0.339", "13.3", "4 x 1152 / 300 = 15.36; 101.6 / 300 = 0.3387 mm"},
        {300, "Stavewise DataBar", 3, "10.08", "0.254", "10.0", "3 x 1008 / 300 = 10.08"},
        {300, "Stavewise POSTNET", 14, "12.32", "1.185", "46.7", "14 x 264 / 300 = 12.32"},
        {300, "Stavewise Codabar", 1, "3.84", "0.085", "3.3", "1152 / 300 = 3.84: the first row is one dot"},
        {600, "Stavewise EAN", 8, "15.36", "0.339", "13.3", "8 x 1152 / 600 = 15.36, EAN's 100 % size"},
        {600, "Stavewise UPC-A", 24, "46.08", "1.016", "40.0", "24 x 1152 / 600 = 46.08; 24 x 25.4 / 600 = 1.016 mm"},
    };
    for (const SizeRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.dpi) + " dpi, " + row.family + ", " + std::to_string(row.dots) + " dots (" +
                     row.working + ")");
        const ProcessResult r = runStavewise({"--sizes", std::to_string(row.dpi)});
        ASSERT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        const std::vector<std::string> output = lines(r.out);
        const int column = columnOf(output, row.family);
        ASSERT_GE(column, 0) << "no legend line names " << row.family << ":\n" << r.out;
        const std::vector<std::string> f = rowOf(output, row.dots);
        ASSERT_GT(f.size(), static_cast<std::size_t>(3 + column)) << r.out;
        EXPECT_EQ(f[1], row.mm);
        EXPECT_EQ(f[2], row.mil);
        EXPECT_EQ(f[static_cast<std::size_t>(3 + column)], row.points);
    }
}

// Every font of the keyword table in one legend line, and rows from 1 dot up
// to an X of 1.27 mm: 10 dots at 203 dpi (1.251 mm), 15 at 300 (exactly 1.27),
// 30 at 600; at 1 dpi the one row of 1 dot (25.4 mm).
TEST(Sizes, EveryFontAndTheRowsUpTo127Millimetres) {
    const char* families[] = {"Stavewise Code 128", "Stavewise Code 39", "Stavewise Code 93", "Stavewise Codabar",
                              "Stavewise Modified Plessey", "Stavewise POSTNET", "Stavewise Interleaved 2 of 5",
                              "Stavewise ITF-14", "Stavewise Industrial 2 of 5", "Stavewise EAN", "Stavewise UPC-A",
                              "Stavewise EAN Add-on", "Stavewise DataBar", "Stavewise Matrix"};
    for (const auto& [dpi, last] : std::vector<std::pair<int, int>>{{203, 10}, {300, 15}, {600, 30}, {1, 1}}) {
        SCOPED_TRACE(std::to_string(dpi) + " dpi");
        const ProcessResult r = runStavewise({"--sizes", std::to_string(dpi)});
        ASSERT_EQ(r.status, 0);
        const std::vector<std::string> output = lines(r.out);
        for (const char* family : families) EXPECT_GE(columnOf(output, family), 0) << family;
        EXPECT_FALSE(rowOf(output, last).empty()) << r.out;
        EXPECT_TRUE(rowOf(output, last + 1).empty()) << r.out;
        const std::vector<std::string> first = rowOf(output, 1);
        EXPECT_EQ(first.size(), 7u) << "dots, mm, mil and the four module sizes' point sizes";
    }
}

// The table for 203, 300 and 600 dpi in docs/fonts.md is the command's output.
TEST(Sizes, DocumentedTableIsTheCommandsOutput) {
    const std::vector<std::string> doc = lines(readFile(std::string(STAVEWISE_SOURCE_DIR) + "/docs/fonts.md"));
    for (int dpi : {203, 300, 600}) {
        SCOPED_TRACE(std::to_string(dpi) + " dpi");
        std::vector<std::string> want;
        for (const std::string& line : lines(runStavewise({"--sizes", std::to_string(dpi)}).out)) {
            const std::vector<std::string> f = fields(line);
            if (f.size() == 7 && f[0] != "dots/module") {
                std::string row = "| " + std::to_string(dpi);
                for (const std::string& field : f) row += " | " + field;
                want.push_back(row + " |");
            }
        }
        std::vector<std::string> got;
        for (const std::string& line : doc)
            if (line.rfind("| " + std::to_string(dpi) + " | ", 0) == 0) got.push_back(line);
        EXPECT_EQ(got, want) << "docs/fonts.md's rows for " << dpi << " dpi differ from stavewise --sizes " << dpi;
    }
}

TEST(Sizes, AnythingButOneResolutionIsAUsageError) {
    const std::string message =
        "stavewise: --sizes takes one printer resolution in dots per inch, 1 to 10000: stavewise --sizes DPI\n";
    const std::vector<std::vector<std::string>> wrong = {
        {"--sizes"}, {"--sizes", ""}, {"--sizes", "0"}, {"--sizes", "10001"}, {"--sizes", "300dpi"},
        {"--sizes", " 300"}, {"--sizes", "-300"}, {"--sizes", "+300"}, {"--sizes", "99999999999999999999"},
        {"--sizes", "300", "600"},
    };
    for (const std::vector<std::string>& args : wrong) {
        SCOPED_TRACE(args.size() > 1 ? "'" + args[1] + "'" : "no resolution");
        const ProcessResult r = runStavewise(args);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, message);
        EXPECT_EQ(r.status, 2);
    }
    EXPECT_EQ(runStavewise({"--sizes", "10000"}).status, 0);
    EXPECT_EQ(runStavewise({"--sizes", "0300"}).status, 0);
}

}  // namespace
}  // namespace stavewise::test
