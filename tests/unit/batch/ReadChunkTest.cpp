// A line longer than the read buffer is folded while it streams past; with
// small buffers, lines of every length around the encoders' limits are, and
// each must print exactly what it prints when the buffer holds it whole.
#include <gtest/gtest.h>

#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#include "api/KeywordTable.h"
#include "cli/Batch.h"
#include "cli/Output.h"

namespace stavewise::test {
namespace {

// Lines from 0 to 1000 bytes, around every length limit, of bytes some
// filter keeps and some drops: digits, letters, brackets, controls, CRs
// inside the line, bytes above 127; some after "(01)", some in CRLF.
std::string records() {
    const std::string palette = "0123456789012345ABCabc()(01)-*. \t\x01\x7f\x80\xea\xff\r";
    std::string text;
    std::uint32_t state = 1;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    const std::size_t lengths[] = {0,   1,   2,   3,   4,   5,   6,   7,   8,   11,  12,  13,  14,  15,  16,
                                   17,  18,  19,  63,  64,  65,  252, 253, 254, 255, 256, 257, 258, 300, 511,
                                   512, 513, 1000};
    for (std::size_t length : lengths) {
        for (int variant = 0; variant < 5; ++variant) {
            std::string line;
            if (variant == 1 || variant == 3) line = "(01)";
            // Digits only in variants 2 and 3, so that the digit limits are
            // met; any palette byte otherwise.
            const bool digits = variant == 2 || variant == 3;
            for (std::size_t i = 0; i < length; ++i) line.push_back(palette[next() % (digits ? 10 : palette.size())]);
            text += line + (variant == 4 ? "\r\n" : "\n");
        }
    }
    return text + "1234567890123\r";  // the last line without its line feed
}

struct Printed {
    std::string out;
    std::string err;
    int status;
};

Printed runWithChunk(const api::Selection& selection, const int* options, int fd, bool exact, std::size_t chunk) {
    EXPECT_EQ(lseek(fd, 0, SEEK_SET), 0);
    cli::Output out;
    cli::Output err;
    const int status = cli::runBatch(selection, options, fd, out, err, cli::Checks{exact, false}, chunk);
    return {out.captured(), err.captured(), status};
}

class ReadChunks : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ReadChunks, LinesLongerThanTheBufferPrintWhatTheyPrintHeldWhole) {
    const api::KeywordRow& row = api::KEYWORD_TABLE[GetParam()];
    const int fd = memfd_create("batch-records", 0);
    const std::string text = records();
    ASSERT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    struct Case {
        api::OutputMode mode;
        bool exact;
        int option;
    };
    std::vector<Case> cases;
    for (bool exact : {false, true})
        for (api::OutputMode mode : {api::OutputMode::Plain, api::OutputMode::HumanReadable, api::OutputMode::Both})
            cases.push_back({mode, exact, 1});
    if (api::optionsRead(row) > 0) cases.push_back({api::OutputMode::Both, true, 0});
    for (const Case& c : cases) {
        const api::Selection selection{&row, c.mode};
        const int options[2] = {c.option, c.option};
        const Printed whole = runWithChunk(selection, options, fd, c.exact, cli::BATCH_READ_CHUNK);
        for (std::size_t chunk : {std::size_t{2}, std::size_t{7}, std::size_t{64}, std::size_t{257}}) {
            SCOPED_TRACE(std::string(row.keyword) + " mode " + std::to_string(static_cast<int>(c.mode)) +
                         (c.exact ? " --exact" : "") + " option " + std::to_string(c.option) + " chunk " +
                         std::to_string(chunk));
            const Printed folded = runWithChunk(selection, options, fd, c.exact, chunk);
            EXPECT_TRUE(folded.out == whole.out);
            EXPECT_EQ(folded.err, whole.err);
            EXPECT_EQ(folded.status, whole.status);
        }
    }
    close(fd);
}

// The keywords that refuse data are judged by their own tests (LinearE2ETest.cpp).
INSTANTIATE_TEST_SUITE_P(EveryKeyword, ReadChunks, ::testing::Range<std::size_t>(0, api::FITTING_KEYWORD_COUNT),
                         [](const ::testing::TestParamInfo<std::size_t>& param) {
                             return std::string(api::KEYWORD_TABLE[param.param].keyword);
                         });

}  // namespace
}  // namespace stavewise::test
