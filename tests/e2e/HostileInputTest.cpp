// Whatever a spreadsheet cell or a web form holds: every keyword must print
// exactly what its encoder defines for that input, with status 0.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "cli/Dispatcher.h"
#include "api/KeywordTable.h"
#include "support/Process.h"

namespace stavewise::test {
namespace {

// The keywords that refuse data meet the same inputs in LinearE2ETest.cpp.
constexpr std::size_t KEYWORD_COUNT = api::FITTING_KEYWORD_COUNT;
using api::KEYWORD_TABLE;
using api::KeywordRow;

// What a run of the row must print, computed in this process.
std::string inProcess(const KeywordRow& row, api::OutputMode mode, const std::string& data, const int* options) {
    cli::Output out;
    cli::printEncoded(out, mode, row.encode(data, options, /*withText=*/true));
    out.flush();
    return out.captured();
}

std::vector<std::string> optionArgs(const KeywordRow& row, const std::string& text) {
    return std::vector<std::string>(static_cast<std::size_t>(api::optionsRead(row)), text);
}

// err is what standard error must hold: nothing, unless the option text is
// not a plain number, which then gets its hint.
void expectSingleRun(const KeywordRow& row, const std::string& data, const std::string& optionText = "1",
                     int optionValue = 1, const std::string& err = "") {
    const int options[2] = {optionValue, optionValue};
    std::vector<std::string> args{std::string(row.keyword) + "_ALL", data};
    for (const std::string& o : optionArgs(row, optionText)) args.push_back(o);
    ProcessResult r = runStavewise(args);
    EXPECT_EQ(hex(r.out), hex(inProcess(row, api::OutputMode::Both, data, options)));
    EXPECT_EQ(r.err, err);
    EXPECT_EQ(r.status, 0);
}

// Linux takes at most 128 KiB per argument, its terminating NUL included.
TEST(HostileInput, LargestArgumentLinuxPasses) {
    std::string data;
    const std::string pattern = "0123456789ABCabc (01)\t-";
    while (data.size() < 128 * 1024 - 1) data += pattern;
    data.resize(128 * 1024 - 1);
    for (std::size_t i = 0; i < KEYWORD_COUNT; ++i) {
        SCOPED_TRACE(KEYWORD_TABLE[i].keyword);
        expectSingleRun(KEYWORD_TABLE[i], data);
    }
}

TEST(HostileInput, EveryByteValueAndBrokenUTF8) {
    std::string everyByte;
    for (int b = 1; b <= 255; ++b) everyByte.push_back(static_cast<char>(b));
    const std::vector<std::string> inputs = {
        everyByte,
        "\xC0\xAF" "12",             // overlong "/"
        "\xE0\x80\xAF" "34",         // overlong, three bytes
        "\xED\xA0\x80" "56",         // a surrogate
        "\xF8\x88\x80\x80\x80" "78",  // five-byte form
        "\xFF\xFE" "90",
        "AB\xC3",                    // cut short at the end
        "\x80\x80\x80",
    };
    for (std::size_t i = 0; i < KEYWORD_COUNT; ++i) {
        SCOPED_TRACE(KEYWORD_TABLE[i].keyword);
        for (const std::string& data : inputs) expectSingleRun(KEYWORD_TABLE[i], data);
    }
}

// Each byte on its own, through batch mode (a line feed cannot be inside a
// record, so that one byte goes through the argument).
TEST(HostileInput, EachByteAlone) {
    for (std::size_t i = 0; i < KEYWORD_COUNT; ++i) {
        const KeywordRow& row = KEYWORD_TABLE[i];
        SCOPED_TRACE(row.keyword);
        const int options[2] = {1, 1};
        std::string input, expected;
        for (int b = 0; b <= 255; ++b) {
            if (b == '\n' || b == '\r') continue;
            const std::string data(1, static_cast<char>(b));
            input += data + "\n";
            expected += inProcess(row, api::OutputMode::Both, data, options);
        }
        std::vector<std::string> args{"--batch", std::string(row.keyword) + "_ALL"};
        for (const std::string& o : optionArgs(row, "1")) args.push_back(o);
        ProcessResult r = runStavewise(args, input);
        EXPECT_EQ(hex(r.out), hex(expected));
        EXPECT_EQ(r.status, 0);
        expectSingleRun(row, "\n");
        expectSingleRun(row, "\r");
    }
}

TEST(HostileInput, OptionTexts) {
    struct Row {
        const char* text;
        int value;
        bool plain;  // a sign and digits: read as written, no hint
    };
    const Row rows[] = {{"99999999999999999999", INT_MAX, true}, {"-99999999999999999999", INT_MIN, true},
                        {"+1", 1, true}, {" 1", 1, false}, {"1x", 1, false}, {"", 0, false},
                        {"-1", -1, true}, {"2", 2, true}, {"0x1", 0, false}};
    for (std::size_t i = 0; i < KEYWORD_COUNT; ++i) {
        const KeywordRow& keyword = KEYWORD_TABLE[i];
        if (api::optionsRead(keyword) == 0) continue;
        SCOPED_TRACE(keyword.keyword);
        for (const Row& row : rows) {
            SCOPED_TRACE(row.text);
            std::string err;
            for (int o = 0; !row.plain && o < api::optionsRead(keyword); ++o)
                err += "stavewise: option '" + std::string(row.text) + "' is not a number; " +
                       std::string(keyword.keyword) + " read it as " + keyword.listed[o]->name + " " +
                       std::to_string(row.value) + "\n";
            expectSingleRun(keyword, "(01)1234567890128", row.text, row.value, err);
        }
    }
}

TEST(HostileInput, HundredsOfSurplusArguments) {
    for (std::size_t i = 0; i < KEYWORD_COUNT; ++i) {
        const KeywordRow& row = KEYWORD_TABLE[i];
        SCOPED_TRACE(row.keyword);
        const int options[2] = {1, 1};
        std::vector<std::string> args{std::string(row.keyword), "12345ABC"};
        for (const std::string& o : optionArgs(row, "1")) args.push_back(o);
        for (int extra = 0; extra < 500; ++extra) args.push_back(extra % 2 ? "1" : "surplus");
        ProcessResult r = runStavewise(args);
        EXPECT_EQ(hex(r.out), hex(inProcess(row, api::OutputMode::Plain, "12345ABC", options)));
        EXPECT_EQ(r.status, 0);
    }
}

TEST(HostileInput, MillionRecordBatch) {
    const std::vector<std::string> records = {"12345678", "", "A1234567890B", "\t\x7f", "400638133393"};
    for (const char* keyword : {"Code128B", "Code128C"}) {
        SCOPED_TRACE(keyword);
        auto selection = api::findKeyword(keyword);
        ASSERT_TRUE(selection);
        const int options[2] = {0, 0};
        std::string input, expected;
        input.reserve(11'000'000);
        std::vector<std::string> answers;
        for (const std::string& r : records) answers.push_back(inProcess(*selection->row, selection->mode, r, options));
        for (int n = 0; n < 1'000'000; ++n) {
            input += records[n % records.size()];
            input += '\n';
            expected += answers[n % records.size()];
        }
        ProcessResult r = runStavewise({"--batch", keyword}, input);
        EXPECT_EQ(r.out.size(), expected.size());
        EXPECT_TRUE(r.out == expected);
        EXPECT_EQ(r.status, 0);
    }
}

}  // namespace
}  // namespace stavewise::test
