#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "cli/Dispatcher.h"
#include "cli/Messages.h"

namespace stavewise::cli {
namespace {

using namespace stavewise::api;

TEST(ParseOption, ReadsLikeAtoiAndSaturates) {
    struct Row {
        const char* text;
        int value;
    };
    // Reading stops at the first character that is no digit, so "1x" gives 1, while "- 1" and
    // "+-1" give 0 because a digit must follow the single sign directly.
    const Row rows[] = {
        {"1", 1},
        {"01", 1},
        {" 1", 1},
        {"\t\n\v\f\r 1", 1},
        {"1x", 1},
        {"+1", 1},
        {"-1", -1},
        {"", 0},
        {"on", 0},
        {"x1", 0},
        {"- 1", 0},
        {"+-1", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", INT_MAX},
        {"-2147483649", INT_MIN},
        {"99999999999999999999", INT_MAX},
        {"-99999999999999999999", INT_MIN},
        {"0000000000000000000000000001", 1},
    };
    for (const Row& row : rows) EXPECT_EQ(parseOption(row.text), row.value) << '"' << row.text << '"';
}

TEST(FindKeyword, ExactFormsOnly) {
    auto plain = findKeyword("Code128A");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->row->keyword, "Code128A");
    EXPECT_EQ(plain->mode, OutputMode::Plain);
    EXPECT_EQ(findKeyword("Code128B_HRT")->mode, OutputMode::HumanReadable);
    EXPECT_EQ(findKeyword("Code128C_ALL")->mode, OutputMode::Both);
    for (const char* wrong : {"code128a", "Code128A_hrt", "Code128A_TXT", "Code128A ", "Code128", "", "Code128A_ALL_HRT",
                              "_HRT", "Code128A_"})
        EXPECT_FALSE(findKeyword(wrong)) << wrong;
}

TEST(KeywordTable, KeywordsAreDistinctAndOptionCountsFit) {
    for (std::size_t i = 0; i < KEYWORD_COUNT; ++i) {
        const KeywordRow& row = KEYWORD_TABLE[i];
        EXPECT_GE(optionsRead(row), 0) << row.keyword;
        // The batch and C interface tests pass options as arrays of two ints.
        EXPECT_LE(optionsRead(row), 2) << row.keyword;
        EXPECT_NE(row.encode, nullptr);
        auto found = findKeyword(row.keyword);
        ASSERT_TRUE(found);
        // Compares addresses, not text: of two rows sharing a keyword the lookup could return only
        // one, and the other would fail here.
        EXPECT_EQ(found->row, &row);
    }
}

// The usage text is fixed bytes in its own order, so it cannot be generated
// from the table; it must still name every keyword that fits data with the
// options it reads. Those libzint encodes are in --help's own list, made from
// the table, and not in the usage text, whose bytes scripts compare.
TEST(KeywordTable, UsageTextShowsEveryRowWithItsOptions) {
    EXPECT_EQ(LINEAR_KEYWORD_COUNT, 25u);
    cli::Output help;
    const char* argv[] = {"stavewise", "--help"};
    cli::Output err;
    ASSERT_EQ(cli::run(2, argv, help, err), EXIT_OK);
    for (std::size_t i = 0; i < LINEAR_KEYWORD_COUNT; ++i) {
        const KeywordRow& row = KEYWORD_TABLE[i];
        std::string line = "\nstavewise " + std::string(row.keyword) + " <BarcodeData>";
        if (!optionUsage(row).empty()) line += " " + optionUsage(row);
        const bool inUsage = USAGE_GENERAL.find(line) != std::string_view::npos;
        EXPECT_EQ(inUsage, i < FITTING_KEYWORD_COUNT) << row.keyword;
        if (i >= FITTING_KEYWORD_COUNT) {
            EXPECT_NE(help.captured().find(line + "\n"), std::string::npos) << row.keyword;
        }
    }
}

}  // namespace
}  // namespace stavewise::cli
