// The README's keyword table against the keyword table the program and the C
// interface use: every keyword listed once, with the font that draws it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "api/KeywordTable.h"

namespace stavewise::test {
namespace {

std::vector<std::string> cells(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line.substr(1));
    std::string cell;
    while (std::getline(in, cell, '|')) {
        const std::size_t begin = cell.find_first_not_of(' ');
        const std::size_t end = cell.find_last_not_of(' ');
        out.push_back(begin == std::string::npos ? "" : cell.substr(begin, end - begin + 1));
    }
    return out;
}

struct Listed {
    std::string family;
    std::string file;
    int times = 0;
};

// Keyword -> font, from the table whose header is "| keyword | options |
// font family | file |". A cell lists keywords separated by ", ", each
// perhaps followed by a remark in brackets: "UCCEAN (GS1-128)".
std::map<std::string, Listed> readmeFonts() {
    std::ifstream in(STAVEWISE_SOURCE_DIR "/README.md");
    std::map<std::string, Listed> fonts;
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (line == "| keyword | options | font family | file |") {
            inside = true;
            std::getline(in, line);  // the separator row
            continue;
        }
        if (!inside) continue;
        if (line.empty() || line[0] != '|') break;
        const std::vector<std::string> row = cells(line);
        if (row.size() != 4) {
            ADD_FAILURE() << "README keyword table row without 4 cells: " << line;
            continue;
        }
        std::string keywords = row[0];
        for (std::size_t open; (open = keywords.find(" (")) != std::string::npos;)
            keywords.erase(open, keywords.find(')', open) + 1 - open);
        std::stringstream list(keywords);
        std::string keyword;
        while (std::getline(list, keyword, ',')) {
            keyword.erase(0, keyword.find_first_not_of(' '));
            Listed& listed = fonts[keyword];
            listed.family = row[2];
            listed.file = row[3];
            ++listed.times;
        }
    }
    return fonts;
}

TEST(Readme, KeywordTableNamesEachKeywordsFont) {
    const std::map<std::string, Listed> fonts = readmeFonts();
    ASSERT_FALSE(fonts.empty()) << "README.md has no keyword table";
    for (std::size_t i = 0; i < api::KEYWORD_COUNT; ++i) {
        const api::KeywordRow& row = api::KEYWORD_TABLE[i];
        const std::string keyword(row.keyword);
        SCOPED_TRACE(keyword);
        const auto it = fonts.find(keyword);
        ASSERT_NE(it, fonts.end()) << "README's keyword table does not list " << keyword;
        EXPECT_EQ(it->second.times, 1);
        EXPECT_EQ(it->second.family, row.info.font_family);
        EXPECT_EQ(it->second.file, row.info.font_file);
    }
    EXPECT_EQ(fonts.size(), api::KEYWORD_COUNT) << "README lists a keyword the program does not have";
}

}  // namespace
}  // namespace stavewise::test
