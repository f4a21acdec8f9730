// The C interface in-process: buffer sizes at every length, the many-records
// call against one call per record, the keyword table, bad arguments and
// threads. That its bytes are the command's is shown from outside, by a C
// program over the shared corpus (tests/api/c-client.sh).
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "api/KeywordTable.h"
#include "stavewise/stavewise.h"
#include "support/Corpus.h"
#include "support/Process.h"

namespace stavewise::test {
namespace {

struct Call {
    std::string keyword;
    std::string data;
    std::vector<int> options;
};

// What stavewise_encode gives, with room to spare.
std::string encoded(const Call& c, unsigned flags = 0, stavewise_status expected = STAVEWISE_OK) {
    std::string out(4096, '\0');
    std::size_t length = 0;
    EXPECT_EQ(stavewise_encode(c.keyword.c_str(), c.data.data(), c.data.size(), c.options.data(), c.options.size(),
                               flags, out.data(), out.size(), &length),
              expected)
        << c.keyword;
    out.resize(expected == STAVEWISE_OK ? length : 0);
    return out;
}

// Records whose outputs differ in length and shape: two-byte glyphs, both
// lines, an empty text, a reason with an escaped byte.
const std::vector<Call> SIZED = {
    {"Code128B_ALL", "Hello", {}},
    {"Code128C", "9596979899", {}},
    {"EAN13_HRT", "400638133393", {0}},
    {"UCCEAN_ALL", "(01)12345678901231(10)ABC", {1}},
    {"GS1Databar14", "", {}},
    {"ITF14_ALL", "1540014128876", {1, 1}},
};

// Every size from none to one more than needed, each buffer exactly that big
// so that AddressSanitizer sees a write past it; a buffer too small keeps its
// bytes.
TEST(CInterface, EveryBufferSizeGetsTheNeededSizeAndNoWritePastItsEnd) {
    for (const Call& c : SIZED) {
        SCOPED_TRACE(c.keyword);
        const std::string full = encoded(c);
        for (std::size_t size = 0; size <= full.size() + 1; ++size) {
            std::unique_ptr<char[]> out(new char[size == 0 ? 1 : size]);
            std::fill_n(out.get(), size, '#');
            std::size_t length = 12345;
            const stavewise_status status =
                stavewise_encode(c.keyword.c_str(), c.data.data(), c.data.size(), c.options.data(), c.options.size(),
                                 0, size == 0 ? nullptr : out.get(), size, &length);
            EXPECT_EQ(length, full.size());
            if (size < full.size()) {
                EXPECT_EQ(status, STAVEWISE_BUFFER_TOO_SMALL);
                EXPECT_EQ(std::string(out.get(), size), std::string(size, '#'));
            } else {
                EXPECT_EQ(status, STAVEWISE_OK);
                EXPECT_EQ(std::string(out.get(), full.size()), full);
                if (size > full.size()) {
                    EXPECT_EQ(out[full.size()], '\0');
                }
            }
        }
    }
}

TEST(CInterface, PartsAreTheFontStringAndTheTextWrittenOnlyWhenBothFit) {
    const Call c{"UCCEAN", "(01)12345678901231(10)ABC", {1}};
    const std::string both = encoded({"UCCEAN_ALL", c.data, c.options});
    const std::size_t feed = both.find('\n');
    const std::string font = both.substr(0, feed), text = both.substr(feed + 1);
    for (const std::string keyword : {"UCCEAN", "UCCEAN_HRT", "UCCEAN_ALL"}) {
        for (std::size_t fontSize : {font.size() - 1, font.size(), font.size() + 1}) {
            for (std::size_t textSize : {text.size() - 1, text.size()}) {
                std::vector<char> fontOut(fontSize, '#'), textOut(textSize, '#');
                std::size_t fontLength = 0, textLength = 0;
                const stavewise_status status = stavewise_encode_parts(
                    keyword.c_str(), c.data.data(), c.data.size(), c.options.data(), 1, 0, fontOut.data(), fontSize,
                    &fontLength, textOut.data(), textSize, &textLength);
                EXPECT_EQ(fontLength, font.size());
                EXPECT_EQ(textLength, text.size());
                if (fontSize < font.size() || textSize < text.size()) {
                    EXPECT_EQ(status, STAVEWISE_BUFFER_TOO_SMALL);
                    EXPECT_EQ(std::string(fontOut.begin(), fontOut.end()), std::string(fontSize, '#'));
                    EXPECT_EQ(std::string(textOut.begin(), textOut.end()), std::string(textSize, '#'));
                } else {
                    EXPECT_EQ(status, STAVEWISE_OK);
                    EXPECT_EQ(std::string(fontOut.data(), font.size()), font);
                    EXPECT_EQ(std::string(textOut.data(), text.size()), text);
                }
            }
        }
    }
}

TEST(CInterface, ExactRejectsWhereTheReasonSaysWhy) {
    struct Row {
        Call call;
        const char* reason;  // null: carried exactly
    };
    const Row rows[] = {
        {{"EAN13", "4006381333931", {0}}, nullptr},
        {{"EAN13_ALL", "40063813339310", {0}}, "EAN13: 14 digits given, 12 or 13 needed"},
        {{"Code39", std::string("AB\0C", 4), {0}}, "Code39: '\\x00' (byte 3) cannot be encoded"},
        {{"Code128B", repeat("A", 255), {}}, "Code128B: 255 characters given, at most 254 fit"},
        {{"UCCEAN", "()", {1}}, "UCCEAN: empty brackets () leave the symbol without data"},
    };
    for (const Row& row : rows) {
        const Call& c = row.call;
        SCOPED_TRACE(c.keyword);
        std::string reason(200, '#');
        std::size_t length = 0;
        const stavewise_status status = stavewise_exact_reason(c.keyword.c_str(), c.data.data(), c.data.size(),
                                                               c.options.data(), c.options.size(), reason.data(),
                                                               reason.size(), &length);
        if (row.reason == nullptr) {
            EXPECT_EQ(status, STAVEWISE_OK);
            EXPECT_EQ(length, 0u);
            EXPECT_EQ(encoded(c, STAVEWISE_EXACT), encoded(c));
            continue;
        }
        EXPECT_EQ(status, STAVEWISE_REJECTED);
        EXPECT_EQ(reason.substr(0, length), row.reason);
        encoded(c, STAVEWISE_EXACT, STAVEWISE_REJECTED);
        std::size_t needed = 0;
        EXPECT_EQ(stavewise_exact_reason(c.keyword.c_str(), c.data.data(), c.data.size(), c.options.data(),
                                         c.options.size(), nullptr, 0, &needed),
                  STAVEWISE_BUFFER_TOO_SMALL);
        EXPECT_EQ(needed, length);
    }
}

// Options past those given take the defaults; those past the ones a keyword
// reads are ignored, as surplus arguments are.
TEST(CInterface, MissingOptionsTakeTheirDefaultsAndSurplusOnesAreIgnored) {
    EXPECT_EQ(encoded({"ITF14", "1540014128876", {}}), encoded({"ITF14", "1540014128876", {0, 0}}));
    EXPECT_EQ(encoded({"ITF14", "1540014128876", {1}}), encoded({"ITF14", "1540014128876", {1, 0}}));
    EXPECT_EQ(encoded({"Code128A", "ABC", {7, 8, 9}}), encoded({"Code128A", "ABC", {}}));
    EXPECT_EQ(encoded({"GS1Databar14", "123", {1}}), encoded({"GS1Databar14", "123", {}}));
    EXPECT_NE(encoded({"Code39", "ABC", {1}}), encoded({"Code39", "ABC", {}}));
}

// The many-records call walks the records with the batch encoders, which read
// ahead of a record; single calls do not. Records of every length up to past
// the read-ahead, ending at the very end of an exactly sized column, and
// holding bytes no argument can carry, must give what single calls give.
TEST(CInterface, ManyRecordsGiveWhatOneCallEachGives) {
    std::vector<std::string> values = {"", std::string("\0\0", 2), std::string("A\0B\n\r", 5), "\xFF\xFE",
                                       "(01)12345678901231(10)AB\x1D" "C"};
    for (std::size_t n = 0; n <= 2 * api::RECORD_READ_AHEAD + 2; ++n)
        values.push_back(repeat("1234567890AB", 20).substr(0, n));
    for (std::size_t r = 0; r < api::KEYWORD_COUNT; ++r) {
        const std::string base(api::KEYWORD_TABLE[r].keyword);
        for (const char* suffix : {"", "_HRT", "_ALL"}) {
            for (unsigned flags : {0u, STAVEWISE_EXACT}) {
                const std::string keyword = base + suffix;
                SCOPED_TRACE(keyword + (flags != 0 ? " exact" : ""));
                // Each record last in its own exact-size column, and all in one.
                for (std::size_t last = 0; last <= values.size(); ++last) {
                    const std::vector<std::string> records =
                        last == values.size() ? values : std::vector<std::string>{values[last]};
                    std::string joined;
                    std::vector<std::int64_t> offsets{0};
                    for (const std::string& v : records) offsets.push_back(static_cast<std::int64_t>((joined += v).size()));
                    std::unique_ptr<char[]> column(new char[joined.size()]);
                    std::copy(joined.begin(), joined.end(), column.get());
                    std::vector<char> out(records.size() * 12000);
                    std::vector<std::int64_t> outOffsets(records.size() + 1, -1);
                    std::vector<unsigned char> statuses(records.size(), 99);
                    std::size_t done = 0;
                    const int options[2] = {1, 1};
                    ASSERT_EQ(stavewise_encode_many(keyword.c_str(), options, 2, flags, column.get(), offsets.data(),
                                                    records.size(), out.data(), out.size(), outOffsets.data(),
                                                    statuses.data(), &done),
                              STAVEWISE_OK);
                    ASSERT_EQ(done, records.size());
                    for (std::size_t i = 0; i < records.size(); ++i) {
                        const std::string got(out.data() + outOffsets[i],
                                              static_cast<std::size_t>(outOffsets[i + 1] - outOffsets[i]));
                        std::size_t length = 0;
                        std::string expected(65536, '\0');
                        const stavewise_status status =
                            stavewise_encode(keyword.c_str(), records[i].data(), records[i].size(), options, 2, flags,
                                             expected.data(), expected.size(), &length);
                        EXPECT_EQ(statuses[i], status) << hex(records[i]);
                        EXPECT_EQ(hex(got), status == STAVEWISE_OK ? hex(expected.substr(0, length)) : "")
                            << hex(records[i]);
                    }
                }
            }
        }
    }
}

// A full buffer stops the call before the record that does not fit; the rest
// continue from there into more room, and together they give the same column.
TEST(CInterface, ManyRecordsContinueWhereTheBufferFilled) {
    const std::vector<std::string> values = {"Hello", "", "World 12345678", "A", repeat("xyz", 40), "42", repeat("q", 90), "7"};
    std::string joined;
    std::vector<std::int64_t> offsets{0};
    for (const std::string& v : values) offsets.push_back(static_cast<std::int64_t>((joined += v).size()));
    std::string whole;
    for (const std::string& v : values) whole += encoded({"Code128Auto_ALL", v, {}});

    std::string pieces;
    std::size_t start = 0, calls = 0;
    while (start < values.size()) {
        std::vector<char> out(300);
        std::vector<std::int64_t> outOffsets(values.size() + 1);
        std::size_t done = 0;
        const stavewise_status status =
            stavewise_encode_many("Code128Auto_ALL", nullptr, 0, 0, joined.data(), offsets.data() + start,
                                  values.size() - start, out.data(), out.size(), outOffsets.data(), nullptr, &done);
        ASSERT_EQ(status, start + done == values.size() ? STAVEWISE_OK : STAVEWISE_BUFFER_TOO_SMALL);
        ASSERT_GT(done, 0u);
        EXPECT_EQ(outOffsets[0], 0);
        pieces.append(out.data(), static_cast<std::size_t>(outOffsets[done]));
        start += done;
        ++calls;
    }
    EXPECT_GT(calls, 2u);
    EXPECT_EQ(hex(pieces), hex(whole));
}

TEST(CInterface, BadArgumentsAreRefusedWithAStatus) {
    char out[64];
    std::size_t length = 0, done = 0;
    const std::int64_t offsets[] = {0, 3, 2};
    std::int64_t outOffsets[3];
    EXPECT_EQ(stavewise_encode("Code128B", "A", 1, nullptr, 0, 0, out, sizeof out, nullptr),
              STAVEWISE_INVALID_ARGUMENT);
    EXPECT_EQ(stavewise_encode("Code128B", nullptr, 1, nullptr, 0, 0, out, sizeof out, &length),
              STAVEWISE_INVALID_ARGUMENT);
    EXPECT_EQ(stavewise_encode("Code128B", "A", 1, nullptr, 2, 0, out, sizeof out, &length),
              STAVEWISE_INVALID_ARGUMENT);
    EXPECT_EQ(stavewise_encode("Code128B", "A", 1, nullptr, 0, 0, nullptr, 5, &length), STAVEWISE_INVALID_ARGUMENT);
    EXPECT_EQ(stavewise_encode("Code128B", nullptr, 0, nullptr, 0, 0, out, sizeof out, &length), STAVEWISE_OK);
    for (const char* keyword : {"code128b", "Code128B_hrt", "Code128B ", "", "_ALL"})
        EXPECT_EQ(stavewise_encode(keyword, "A", 1, nullptr, 0, 0, out, sizeof out, &length), STAVEWISE_UNKNOWN_KEYWORD)
            << keyword;
    EXPECT_EQ(stavewise_encode(nullptr, "A", 1, nullptr, 0, 0, out, sizeof out, &length), STAVEWISE_UNKNOWN_KEYWORD);
    EXPECT_EQ(stavewise_encode_many("Code128B", nullptr, 0, 0, "ABC", offsets, 2, out, sizeof out, outOffsets,
                                    nullptr, &done),
              STAVEWISE_INVALID_ARGUMENT);
    EXPECT_EQ(stavewise_encode_many("Code128B", nullptr, 0, 0, "ABC", offsets, 1, out, sizeof out, outOffsets,
                                    nullptr, nullptr),
              STAVEWISE_INVALID_ARGUMENT);
    EXPECT_EQ(stavewise_encode_many("Code128B", nullptr, 0, 0, nullptr, offsets, 1, out, sizeof out, outOffsets,
                                    nullptr, &done),
              STAVEWISE_INVALID_ARGUMENT);
    EXPECT_EQ(stavewise_encode_many("Nope", nullptr, 0, 0, "ABC", offsets, 1, out, sizeof out, outOffsets, nullptr,
                                    &done),
              STAVEWISE_UNKNOWN_KEYWORD);
    EXPECT_EQ(done, 0u);
    // Offsets outside the column or decreasing, at its ends and in the middle.
    const std::vector<std::vector<std::int64_t>> badOffsets = {{-1, 1}, {2, 1}, {0, 2, 1, 3}};
    for (std::size_t b = 0; b < badOffsets.size(); ++b) {
        std::int64_t badOut[4];
        done = 99;
        EXPECT_EQ(stavewise_encode_many("Code128B", nullptr, 0, 0, "ABC", badOffsets[b].data(),
                                        badOffsets[b].size() - 1, out, sizeof out, badOut, nullptr, &done),
                  STAVEWISE_INVALID_ARGUMENT)
            << "offsets row " << b;
        EXPECT_EQ(done, 0u) << "offsets row " << b;
    }
    std::set<std::string> messages;
    for (int s = STAVEWISE_OK; s <= STAVEWISE_OUT_OF_MEMORY; ++s)
        messages.insert(stavewise_status_message(static_cast<stavewise_status>(s)));
    EXPECT_EQ(messages.size(), 6u) << "one message per status";
}

TEST(CInterface, OptionTextIsReadAsTheCommandReadsIt) {
    struct Row {
        std::string text;
        int value;
    };
    const Row rows[] = {{"1", 1},   {"01", 1},   {" \t1", 1},          {"1x", 1},          {"on", 0},
                        {"", 0},    {"-5", -5},  {"+7", 7},            {"99999999999", INT_MAX},
                        {"-99999999999", INT_MIN}, {"2147483648", INT_MAX}, {"-2147483648", INT_MIN}};
    for (const Row& row : rows) EXPECT_EQ(stavewise_parse_option(row.text.data(), row.text.size()), row.value) << row.text;
    EXPECT_EQ(stavewise_parse_option("123", 2), 12) << "the length, not a NUL, ends the text";
    EXPECT_EQ(stavewise_parse_option(nullptr, 0), 0);
}

TEST(CInterface, TheKeywordTableIsTheCommandsWithItsFonts) {
    ASSERT_EQ(stavewise_keyword_count(), 34u);
    EXPECT_EQ(stavewise_keyword_at(34), nullptr);
    const test::ProcessResult list = runStavewise({"--list"});
    std::string listed;
    for (std::size_t i = 0; i < stavewise_keyword_count(); ++i) {
        const stavewise_keyword_info* info = stavewise_keyword_at(i);
        SCOPED_TRACE(info->keyword);
        listed += std::string(info->keyword) + "\n";
        for (const auto& [suffix, mode] : {std::pair{"", STAVEWISE_MODE_PLAIN}, std::pair{"_HRT", STAVEWISE_MODE_TEXT},
                                           std::pair{"_ALL", STAVEWISE_MODE_BOTH}}) {
            stavewise_mode found = mode == STAVEWISE_MODE_PLAIN ? STAVEWISE_MODE_BOTH : STAVEWISE_MODE_PLAIN;
            EXPECT_EQ(stavewise_keyword_find((std::string(info->keyword) + suffix).c_str(), &found), info);
            EXPECT_EQ(found, mode);
        }
        for (int o = 0; o < 2; ++o) {
            EXPECT_EQ(info->option_names[o] != nullptr, o < info->option_count);
            EXPECT_EQ(info->option_help[o] != nullptr, o < info->option_count);
            EXPECT_EQ(info->option_defaults[o], 0);
        }
        EXPECT_TRUE(std::filesystem::exists(std::string(STAVEWISE_SOURCE_DIR "/fonts/ttf/") + info->font_file));
        EXPECT_EQ(std::string(info->font_family).rfind("Stavewise ", 0), 0u);
        EXPECT_GT(info->font_units_per_em, info->font_module_units);
        EXPECT_GT(info->font_module_units, 0u);
        // The 21 fit data; those libzint encodes refuse it, and only the
        // stacked and the two-dimensional ones print several lines.
        EXPECT_EQ(info->refuses_data, i >= 21 ? 1 : 0);
        EXPECT_EQ(info->multi_line, std::string(info->keyword) == "GS1DatabarExpandedStacked" ||
                                            std::string(info->font_family) == "Stavewise Matrix"
                                        ? 1
                                        : 0);
    }
    std::string keywordsListed;
    for (std::size_t at = 0; at < list.out.size();) {
        const std::size_t end = list.out.find('\n', at);
        if (end == std::string::npos) {
            ADD_FAILURE() << "--list ends without a line feed";
            break;
        }
        keywordsListed += list.out.substr(at, list.out.find_first_of(" \n", at) - at) + "\n";
        at = end + 1;
    }
    EXPECT_EQ(keywordsListed, listed);
    EXPECT_EQ(stavewise_keyword_find("UCCEAN_TXT", nullptr), nullptr);
    EXPECT_STREQ(stavewise_keyword_find("ITF14", nullptr)->option_names[1], "ITF");
    // The retail EAN/UPC fonts and the add-ons draw the digits; the rest leave
    // the text line to an ordinary font.
    std::string drawsText;
    for (std::size_t i = 0; i < stavewise_keyword_count(); ++i)
        if (stavewise_keyword_at(i)->font_draws_text) drawsText += std::string(stavewise_keyword_at(i)->keyword) + " ";
    EXPECT_EQ(drawsText, "EXT2 EXT5 UPCA UPCE EAN13 EAN8 ");
}

TEST(CInterface, TheVersionIsTheHeadersAndTheCommands) {
    EXPECT_STREQ(stavewise_version(), STAVEWISE_VERSION_STRING);
    EXPECT_EQ(stavewise_version_number(), STAVEWISE_VERSION_NUMBER);
    EXPECT_EQ(runStavewise({"--version"}).out, std::string("stavewise ") + STAVEWISE_VERSION_STRING + "\n");
}

// No state is shared between calls: eight threads over the corpus at once,
// one call per record and many at once, give what one thread gives.
TEST(CInterface, EightThreadsGiveWhatOneGives) {
    const std::vector<CorpusRecord> corpus = readCorpus();
    ASSERT_GT(corpus.size(), 1000u);
    auto encodeAll = [&corpus](unsigned flags) {
        std::vector<std::string> results;
        for (const CorpusRecord& r : corpus) {
            std::string out(2048, '\0');
            std::size_t length = 0;
            const stavewise_status status = stavewise_encode(r.keyword.c_str(), r.data.data(), r.data.size(),
                                                             r.options.data(), r.options.size(), flags, out.data(),
                                                             out.size(), &length);
            results.push_back(std::to_string(status) + ":" + out.substr(0, status == STAVEWISE_OK ? length : 0));
            std::vector<std::int64_t> offsets{0, static_cast<std::int64_t>(r.data.size())}, outOffsets(2);
            unsigned char recordStatus = 0;
            std::size_t done = 0;
            stavewise_encode_many(r.keyword.c_str(), r.options.data(), r.options.size(), flags, r.data.data(),
                                  offsets.data(), 1, out.data(), out.size(), outOffsets.data(), &recordStatus, &done);
            results.push_back(std::to_string(recordStatus) + ":" +
                              out.substr(0, static_cast<std::size_t>(outOffsets[1])));
        }
        return results;
    };
    for (unsigned flags : {0u, STAVEWISE_EXACT}) {
        const std::vector<std::string> expected = encodeAll(flags);
        std::vector<std::vector<std::string>> got(8);
        std::vector<std::thread> threads;
        for (auto& g : got) threads.emplace_back([&g, &encodeAll, flags] { g = encodeAll(flags); });
        for (std::thread& t : threads) t.join();
        for (const auto& g : got) EXPECT_TRUE(g == expected);
    }
}

}  // namespace
}  // namespace stavewise::test
