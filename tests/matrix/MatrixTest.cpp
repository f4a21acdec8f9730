// The two-dimensional keywords: the modules their font string draws are
// libzint's, with the quiet zone; GS1 Digital Link URIs are made and read as
// GS1 has them; bad data is refused with one reason on the command line, in
// batch mode and through the C interface alike.
#include <gtest/gtest.h>

#include <zint.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "api/KeywordTable.h"
#include "matrix/DigitalLinkCommon.h"
#include "matrix/MatrixCommon.h"
#include "stavewise/stavewise.h"
#include "support/Process.h"

namespace stavewise::test {
namespace {

// libzint's matrix for the settings, read here without stavewise's code:
// encoded_data holds a row's modules as bits, the first in bit 0.
struct Direct {
    int symbology;
    int inputMode;
    int option1, option2, option3;
    int eci;
    int quiet;
    int rowModules;
};

struct SameCase {
    std::string keyword;
    std::string data;
    std::vector<int> options;
    Direct direct;
    std::string payload;  // what libzint is given, when not the data
};

matrix::Matrix direct(const Direct& d, const std::string& payload) {
    zint_symbol* s = ZBarcode_Create();
    s->symbology = d.symbology;
    s->input_mode = d.inputMode;
    s->option_1 = d.option1;
    s->option_2 = d.option2;
    s->option_3 = d.option3;
    s->eci = d.eci;
    const int status = ZBarcode_Encode(s, reinterpret_cast<const unsigned char*>(payload.data()),
                                       static_cast<int>(payload.size()));
    EXPECT_TRUE(status == 0 || status == ZINT_WARN_USES_ECI) << s->errtxt;
    matrix::Matrix m;
    m.rows = s->rows * d.rowModules;
    m.columns = s->width;
    m.dark.assign(static_cast<std::size_t>(m.rows * m.columns), 0);
    for (int r = 0; r < m.rows; ++r)
        for (int c = 0; c < m.columns; ++c)
            m.dark[static_cast<std::size_t>(r * m.columns + c)] =
                static_cast<unsigned char>((s->encoded_data[r / d.rowModules][c >> 3] >> (c & 7)) & 1);
    ZBarcode_Delete(s);
    return m;
}

std::string fontString(const std::string& keyword, const std::string& data, const std::vector<int>& options) {
    std::vector<char> out(1 << 20);
    std::size_t length = 0;
    EXPECT_EQ(stavewise_encode(keyword.c_str(), data.data(), data.size(), options.data(), options.size(), 0,
                               out.data(), out.size(), &length),
              STAVEWISE_OK);
    return std::string(out.data(), length);
}

constexpr int UTF8 = 26;

TEST(Matrix, FontStringDrawsLibzintsModulesInItsQuietZone) {
    const std::string gs1 = "(01)09506000134352(17)271231(10)ABC";
    const std::vector<SameCase> cases = {
        {"QRCode", "Hello", {0, 0}, {BARCODE_QRCODE, UNICODE_MODE, 2, 0, 0, 0, 4, 1}, ""},
        {"QRCode", "Gr\xC3\xBC\xC3\x9F" "e \xE6\x97\xA5", {4, 7}, {BARCODE_QRCODE, UNICODE_MODE, 4, 7, 0, UTF8, 4, 1}, ""},
        {"QRCode", std::string(1000, '7'), {1, 0}, {BARCODE_QRCODE, UNICODE_MODE, 1, 0, 0, 0, 4, 1}, ""},
        {"MicroQR", "12345", {2, 0}, {BARCODE_MICROQR, UNICODE_MODE, 2, 0, 0, 0, 2, 1}, ""},
        {"DataMatrix", "Hello", {0, 0}, {BARCODE_DATAMATRIX, UNICODE_MODE, -1, 0, DM_SQUARE, 0, 1, 1}, ""},
        {"DataMatrix", "Hello", {1, 0}, {BARCODE_DATAMATRIX, UNICODE_MODE, -1, 25, DM_SQUARE, 0, 1, 1}, ""},
        {"DataMatrix", "Hello", {0, 12}, {BARCODE_DATAMATRIX, UNICODE_MODE, -1, 12, DM_SQUARE, 0, 1, 1}, ""},
        {"GS1DataMatrix", gs1, {0, 0}, {BARCODE_DATAMATRIX, GS1_MODE | GS1PARENS_MODE, -1, 0, DM_SQUARE, 0, 1, 1}, ""},
        // An element string longer than GS1-128 holds: AI (91) takes 90 characters.
        {"GS1DataMatrix", "(01)09506000134352(91)" + std::string(90, 'B'), {0, 0},
         {BARCODE_DATAMATRIX, GS1_MODE | GS1PARENS_MODE, -1, 0, DM_SQUARE, 0, 1, 1}, ""},
        {"GS1QRCode", gs1, {3, 0}, {BARCODE_QRCODE, GS1_MODE | GS1PARENS_MODE, 3, 0, 0, 0, 4, 1}, ""},
        {"GS1DigitalLinkQR", gs1, {0, 0}, {BARCODE_QRCODE, UNICODE_MODE, 2, 0, 0, 0, 4, 1},
         "https://id.gs1.org/01/09506000134352/10/ABC?17=271231"},
        {"GS1DigitalLinkDataMatrix", gs1, {0, 0}, {BARCODE_DATAMATRIX, UNICODE_MODE, -1, 0, DM_SQUARE, 0, 1, 1},
         "https://id.gs1.org/01/09506000134352/10/ABC?17=271231"},
        {"Aztec", "Hello", {0, 0}, {BARCODE_AZTEC, UNICODE_MODE, -1, 0, 0, 0, 0, 1}, ""},
        {"Aztec", "Hello", {3, 9}, {BARCODE_AZTEC, UNICODE_MODE, 3, 9, 0, 0, 0, 1}, ""},
        {"PDF417", "Hello, PDF417", {0, 0}, {BARCODE_PDF417, UNICODE_MODE, -1, 0, 0, 0, 2, 3}, ""},
        {"PDF417", "Hello", {4, 5}, {BARCODE_PDF417, UNICODE_MODE, 3, 5, 0, 0, 2, 3}, ""},
    };
    for (const SameCase& c : cases) {
        SCOPED_TRACE(c.keyword + " " + c.data.substr(0, 40));
        const matrix::Matrix want = direct(c.direct, c.payload.empty() ? c.data : c.payload);
        const std::string font = fontString(c.keyword, c.data, c.options);
        matrix::Matrix got;
        ASSERT_TRUE(matrix::readFontString(font, got)) << "lines of Braille patterns, all equally long";
        const int q = c.direct.quiet;
        // The quiet zone all round, then at most a block's padding.
        EXPECT_GE(got.columns - want.columns - 2 * q, 0);
        EXPECT_LT(got.columns - want.columns - 2 * q, matrix::GLYPH_COLUMNS);
        EXPECT_GE(got.rows - want.rows - 2 * q, 0);
        EXPECT_LT(got.rows - want.rows - 2 * q, matrix::GLYPH_ROWS);
        int wrong = 0;
        for (int r = 0; r < got.rows; ++r)
            for (int col = 0; col < got.columns; ++col) {
                const int wr = r - q, wc = col - q;
                const bool inside = wr >= 0 && wr < want.rows && wc >= 0 && wc < want.columns;
                wrong += got.at(r, col) != (inside && want.at(wr, wc)) ? 1 : 0;
            }
        EXPECT_EQ(wrong, 0) << "modules that differ from libzint's encoded_data";
    }
}

TEST(Matrix, TheTwoDimensionalRowsComeAfterTheLinearOnesAndRefuse) {
    EXPECT_EQ(api::LINEAR_KEYWORD_COUNT, 25u);
    for (std::size_t i = 0; i < api::KEYWORD_COUNT; ++i) {
        SCOPED_TRACE(api::KEYWORD_TABLE[i].keyword);
        EXPECT_EQ(api::KEYWORD_TABLE[i].twoDimensional, i >= api::LINEAR_KEYWORD_COUNT);
        EXPECT_EQ(api::KEYWORD_TABLE[i].refuse != nullptr, i >= api::FITTING_KEYWORD_COUNT);
        EXPECT_EQ(api::KEYWORD_TABLE[i].info.gs1_checked != 0, api::KEYWORD_TABLE[i].gs1 != nullptr);
    }
}

TEST(Matrix, DigitalLinkUrisAsGs1HasThem) {
    struct Row {
        std::string data;
        std::string uri;
        std::string text;
    };
    const std::vector<Row> rows = {
        // Key qualifiers in GS1's order on the path, attributes in the query in
        // the order given, values percent-encoded.
        {"(01)09506000134352(17)271231(21)X!1(10)AB/C", "https://id.gs1.org/01/09506000134352/10/AB%2FC/21/X%211?17=271231",
         "(01)09506000134352(10)AB/C(21)X!1(17)271231"},
        {"(01)09506000134352", "https://id.gs1.org/01/09506000134352", "(01)09506000134352"},
        {"(00)095060001343528686", "https://id.gs1.org/00/095060001343528686", "(00)095060001343528686"},
        {"(414)9506000000008(254)A!1", "https://id.gs1.org/414/9506000000008/254/A%211", "(414)9506000000008(254)A!1"},
        // Another domain named in front.
        {"https://brand.example/dl/(01)09506000134352(22)2A", "https://brand.example/dl/01/09506000134352/22/2A",
         "(01)09506000134352(22)2A"},
        // A URI given in full is carried as given; its element strings are the text.
        {"https://id.gs1.org/01/09506000134352/22/2A/10/AB%2FC?17=271231&linkType=gs1:pip",
         "https://id.gs1.org/01/09506000134352/22/2A/10/AB%2FC?17=271231&linkType=gs1:pip",
         "(01)09506000134352(22)2A(10)AB/C(17)271231"},
        {"HTTPS://example.com/shop/01/09506000134352", "HTTPS://example.com/shop/01/09506000134352",
         "(01)09506000134352"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.data);
        matrix::DigitalLink link;
        const gs1check::Verdict verdict = matrix::digitalLink(row.data, link);
        ASSERT_FALSE(verdict) << verdict.reason;
        EXPECT_EQ(link.uri, row.uri);
        EXPECT_EQ(link.elementStrings, row.text);
    }
}

// Bad data: one reason and one status, the same on the command line, in
// batch mode (where the record is that empty line alone and the next one is
// still encoded) and from the C interface, with --gs1 or without: a fault of
// GS1's rules (element strings, a Digital Link URI) is status 4, any other 6.
// --gs1 speaks first: a GS1 fault behind an option out of range is its to give.
TEST(Matrix, BadDataIsRefusedWithItsReasonEverywhere) {
    struct Row {
        std::string keyword;
        std::string data;
        std::vector<std::string> options;
        int status;
        std::string reason;
        std::string gs1Reason;  // under --gs1, when another
    };
    const std::string longText(3000, 'x');
    std::string longGs1;  // valid GS1, longer than the largest symbol holds
    for (int i = 0; i < 200; ++i) longGs1 += "(01)09506000134352";
    const std::vector<Row> rows = {
        {"QRCode", longText, {"0", "0"}, 6, "input too long for selected error correction level", ""},
        {"QRCode", "x", {"5", "0"}, 6, "ECC level 5 is not 0 to 4", ""},
        {"DataMatrix", "x", {"0", "31"}, 6, "size 31 is not 0 to 30", ""},
        {"Aztec", "", {"0", "0"}, 6, "no data: the symbol needs at least one character", ""},
        {"PDF417", "\xFF", {"0", "0"}, 6, "invalid UTF-8 in input data", ""},
        {"GS1DataMatrix", "(01)09506000134353", {"0", "0"}, 4, "AI (01): check digit 3 given, 2 computed", ""},
        {"GS1DataMatrix", "(01)09506000134352(17)271331", {"0", "0"}, 4, "AI (17): month 13 is not a month", ""},
        {"GS1DataMatrix", "(01)09506000134352(89)1", {"0", "0"}, 4, "AI (89): not an AI GS1 defines", ""},
        {"GS1QRCode", "(01)09506000134352(17)271331", {"0", "0"}, 4, "AI (17): month 13 is not a month", ""},
        {"GS1QRCode", "(01)09506000134352", {"5", "0"}, 6, "ECC level 5 is not 0 to 4", ""},
        {"GS1DataMatrix", "(01)09506000134352(91)" + std::string(60, 'A') + "#", {"0", "0"}, 4,
         "AI (91): character 61 '#' is not in GS1's character set 82", ""},
        {"GS1DataMatrix", "(10)ABC", {"0", "0"}, 4, "AI (10) needs AI (01), (02), (8006) or (8026) with it", ""},
        {"GS1DataMatrix", "0109506000134352", {"0", "0"}, 4,
         "GS1 data is element strings with their AIs in brackets, as (01)09506000134352", ""},
        {"GS1DataMatrix", "(01)09506000134353", {"0", "31"}, 6, "size 31 is not 0 to 30",
         "AI (01): check digit 3 given, 2 computed"},
        {"GS1DataMatrix", longGs1, {"0", "0"}, 6, "data too long to fit in symbol", ""},
        {"GS1DigitalLinkQR", "https://id.gs1.org/10/ABC", {"0", "0"}, 4,
         "not a GS1 Digital Link URI: no primary key on the path (/01/ followed by a GTIN, or /00/, /253/, /414/, "
         "/8004/ ...)",
         ""},
        {"GS1DigitalLinkQR", "https://id.gs1.org/01/09506000134352/21/1/10/2", {"0", "0"}, 4,
         "not a GS1 Digital Link URI: key qualifier /10/ out of GS1's order after (01)", ""},
        {"GS1DigitalLinkQR", "https://id.gs1.org/01/09506000134352/10/A%2", {"0", "0"}, 4,
         "not a GS1 Digital Link URI: the value of /10/ is empty or its percent-encoding broken", ""},
        {"GS1DigitalLinkQR", "(01)09506000134353", {"0", "0"}, 4, "AI (01): check digit 3 given, 2 computed", ""},
        // Valid GS1 (a batch "AB(21)C"), but its text would read as a serial number (21) too.
        {"GS1DigitalLinkQR", "https://id.gs1.org/01/09506000134352/10/AB%2821%29C", {"0", "0"}, 6,
         "a value holds \"(\" (%28), which its element strings would show as the start of another AI", ""},
        {"GS1DigitalLinkQR", "(01)09506000134352", {"0", "1"}, 6, "input too long for selected symbol size", ""},
        {"GS1DigitalLinkDataMatrix", "(17)271231", {"0", "0"}, 4,
         "no primary key among the element strings (01, 00, 253, 255, 401, 402, 414, 8004 ...)", ""},
    };
    for (const Row& row : rows) {
      for (const bool gs1 : {false, true}) {
        if (gs1 && row.keyword.rfind("GS1", 0) != 0) continue;
        SCOPED_TRACE(row.keyword + " " + row.data.substr(0, 40) + (gs1 ? " --gs1" : ""));
        const std::string line = row.keyword + ": " + (gs1 && !row.gs1Reason.empty() ? row.gs1Reason : row.reason);
        const int expected = gs1 && !row.gs1Reason.empty() ? 4 : row.status;
        const std::vector<std::string> flag = gs1 ? std::vector<std::string>{"--gs1"} : std::vector<std::string>{};
        std::vector<std::string> args = flag;
        args.push_back(row.keyword + "_ALL");
        args.push_back(row.data);
        args.insert(args.end(), row.options.begin(), row.options.end());
        const ProcessResult single = runStavewise(args);
        EXPECT_EQ(single.out, "");
        EXPECT_EQ(single.err, "stavewise: " + line + "\n");
        EXPECT_EQ(single.status, expected);

        if (row.data.find('\n') == std::string::npos) {
            std::vector<std::string> batchArgs = flag;
            batchArgs.push_back("--batch");
            batchArgs.push_back(row.keyword);
            batchArgs.insert(batchArgs.end(), row.options.begin(), row.options.end());
            const std::string good = row.keyword.rfind("GS1", 0) == 0 ? "(01)09506000134352" : "1";
            const ProcessResult batch = runStavewise(batchArgs, row.data + "\n" + good + "\n");
            std::vector<std::string> goodArgs{row.keyword, good};
            goodArgs.insert(goodArgs.end(), row.options.begin(), row.options.end());
            const ProcessResult goodRun = runStavewise(goodArgs);
            // Records whose options are wrong are all refused.
            const bool optionsWrong = goodRun.status != 0;
            EXPECT_EQ(batch.out, "\n" + (optionsWrong ? "\n" : goodRun.out + "\n"));
            EXPECT_EQ(batch.err.substr(0, batch.err.find('\n') + 1), "stavewise: record 1: " + line + "\n");
            // The run's status is the strongest refusal's, 4 over 6: the
            // first record's.
            EXPECT_EQ(batch.status, expected);
        }

        int options[2] = {};
        for (std::size_t i = 0; i < 2; ++i) options[i] = api::parseOption(row.options[i]);
        const unsigned flags = gs1 ? STAVEWISE_GS1 : 0;
        const stavewise_status status = expected == 4 ? STAVEWISE_NOT_GS1 : STAVEWISE_INVALID_DATA;
        std::string out(4096, '\0');
        std::size_t length = 0;
        EXPECT_EQ(stavewise_encode(row.keyword.c_str(), row.data.data(), row.data.size(), options, 2, flags,
                                   out.data(), out.size(), &length),
                  status);
        EXPECT_EQ(stavewise_check_reason(row.keyword.c_str(), row.data.data(), row.data.size(), options, 2, flags,
                                         out.data(), out.size(), &length),
                  status);
        EXPECT_EQ(out.substr(0, length), line);
        // In every output mode the refused record leaves nothing behind, and
        // the valid one after it is whole.
        const std::string good = row.keyword.rfind("GS1", 0) == 0 ? "(01)09506000134352" : "1";
        const std::string column = row.data + good;
        const std::int64_t offsets[3] = {0, static_cast<std::int64_t>(row.data.size()),
                                         static_cast<std::int64_t>(column.size())};
        for (const std::string suffix : {"", "_HRT", "_ALL"}) {
            const std::string keyword = row.keyword + suffix;
            std::int64_t outOffsets[3] = {};
            unsigned char statuses[2] = {};
            std::size_t done = 0;
            EXPECT_EQ(stavewise_encode_many(keyword.c_str(), options, 2, flags, column.data(), offsets, 2,
                                            out.data(), out.size(), outOffsets, statuses, &done),
                      STAVEWISE_OK);
            EXPECT_EQ(statuses[0], status) << suffix;
            EXPECT_EQ(outOffsets[1], 0) << suffix;
            std::string alone(4096, '\0');
            const stavewise_status goodStatus = stavewise_encode(keyword.c_str(), good.data(), good.size(), options,
                                                                 2, flags, alone.data(), alone.size(), &length);
            EXPECT_EQ(statuses[1], goodStatus) << suffix;
            if (goodStatus == STAVEWISE_OK) {
                EXPECT_EQ(out.substr(0, static_cast<std::size_t>(outOffsets[2])), alone.substr(0, length)) << suffix;
            }
        }
      }
    }
}

// Batch mode: each record its lines and an empty line, so a reader splits
// them without knowing the symbols' sizes; encode_many gives each whole, the
// single run's bytes.
TEST(Matrix, BatchRecordsOfSeveralLinesEndWithAnEmptyLine) {
    const std::vector<std::string> records = {"a", "Hello, world, a longer record", "b"};
    std::string input, expected;
    for (const std::string& r : records) {
        input += r + "\n";
        expected += runStavewise({"QRCode_ALL", r, "0", "0"}).out + "\n";
    }
    const ProcessResult batch = runStavewise({"--batch", "QRCode_ALL", "0", "0"}, input);
    EXPECT_EQ(hex(batch.out), hex(expected));
    EXPECT_EQ(batch.status, 0);
    std::vector<std::string> split;
    for (std::size_t at = 0; at < batch.out.size();) {
        const std::size_t end = batch.out.find("\n\n", at);
        split.push_back(batch.out.substr(at, end - at));
        at = end + 2;
    }
    ASSERT_EQ(split.size(), records.size());
    EXPECT_EQ(split[1].substr(split[1].rfind('\n') + 1), records[1]);

    std::string column;
    std::vector<std::int64_t> offsets{0};
    for (const std::string& r : records) offsets.push_back(static_cast<std::int64_t>((column += r).size()));
    std::vector<char> out(1 << 16);
    std::vector<std::int64_t> outOffsets(records.size() + 1);
    std::size_t done = 0;
    const int options[2] = {0, 0};
    ASSERT_EQ(stavewise_encode_many("QRCode_ALL", options, 2, 0, column.data(), offsets.data(), records.size(),
                                    out.data(), out.size(), outOffsets.data(), nullptr, &done),
              STAVEWISE_OK);
    for (std::size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(std::string(out.data() + outOffsets[i], static_cast<std::size_t>(outOffsets[i + 1] - outOffsets[i])) +
                      "\n\n",
                  split[i] + "\n\n");

    // Encoded by several threads, the output is in input order and the same
    // bytes, refusals and reports as on one thread; more records than are
    // ever in flight at once, so records go out while later ones are read.
    std::string many;
    for (int i = 0; i < 2600; ++i) many += (i % 7 == 3 ? std::string() : "record " + std::to_string(i)) + "\n";
    std::vector<ProcessResult> byThreads;
    for (const char* threads : {"STAVEWISE_THREADS=1", "STAVEWISE_THREADS=5"})
        byThreads.push_back(runProcess({"/usr/bin/env", threads, STAVEWISE_BINARY, "--batch", "DataMatrix_ALL", "0", "0"},
                                       many));
    EXPECT_EQ(byThreads[0].status, 6);
    EXPECT_EQ(hex(byThreads[1].out), hex(byThreads[0].out));
    EXPECT_EQ(byThreads[1].err, byThreads[0].err);
    EXPECT_EQ(byThreads[1].status, byThreads[0].status);
    EXPECT_EQ(byThreads[0].out.substr(0, runStavewise({"DataMatrix_ALL", "record 0", "0", "0"}).out.size()),
              runStavewise({"DataMatrix_ALL", "record 0", "0", "0"}).out);

    // Fed a line at a time, each record is answered before the next comes,
    // on several threads too.
    Coprocess fed({"/usr/bin/env", "STAVEWISE_THREADS=4", STAVEWISE_BINARY, "--batch", "QRCode", "0", "0"});
    for (const std::string& r : records) {
        fed.write(r + "\n");
        const std::string single = runStavewise({"QRCode", r, "0", "0"}).out + "\n";
        EXPECT_EQ(hex(fed.readLines(static_cast<int>(std::count(single.begin(), single.end(), '\n')))), hex(single)) << r;
    }
    EXPECT_EQ(fed.finish(), 0);

    // A line longer than any symbol holds, longer than the read buffer too:
    // refused as too long, and the next record is encoded.
    const ProcessResult longLine = runStavewise({"--batch", "DataMatrix", "0", "0"}, std::string(200000, '7') + "\nok\n");
    EXPECT_EQ(longLine.out, "\n" + runStavewise({"DataMatrix", "ok", "0", "0"}).out + "\n");
    EXPECT_EQ(longLine.err, "stavewise: record 1: DataMatrix: data too long to fit in symbol\n");
    EXPECT_EQ(longLine.status, 6);
}

}  // namespace
}  // namespace stavewise::test
