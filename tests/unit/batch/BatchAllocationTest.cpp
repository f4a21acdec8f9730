// Batch mode allocates nothing per record: this test binary replaces the
// global operator new with one that counts (CountingAllocator.cpp), and a
// batch run over ten times the records must allocate exactly as often as one
// over the first tenth, for every keyword in every output mode, with and
// without --exact; and so must the C interface's many-records call.
#include <gtest/gtest.h>

#include <cstdint>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#include "cli/Dispatcher.h"
#include "api/KeywordTable.h"
#include "cli/Output.h"
#include "CountingAllocator.h"
#include "stavewise/stavewise.h"
#include "support/Process.h"

namespace stavewise::test {
namespace {

// One round of records: what each family takes, data that every filter drops
// some of, a GS1 record longer than a buffer's inline room but within the
// Code 128 limit, two far past every limit, an empty line and CRLF endings.
// Rounds repeat it, so the input crosses the read buffer's boundary many times
// and lines are split there.
std::string round() {
    return "4006381333931\n"
           "(01)12345678901231(10)ABC123\n"
           "(10)" + repeat("A1", 50) + "\n"
           "Hello World 12345678\r\n"
           "\n"
           "Gr\xC3\xBC\xC3\x9F" "e \t 0042-X\n" +
           repeat("A1b2(", 60) + "\n" + repeat("0123456789", 30) + "\r\n" + "12345-6789\n";
}

// An input file of the rounds; read from its start by each run.
int inputFile(std::size_t rounds) {
    const int fd = memfd_create("batch-records", 0);
    const std::string text = repeat(round(), rounds);
    EXPECT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    return fd;
}

std::size_t allocationsOfRun(const std::vector<std::string>& args, int inputFd, bool exact) {
    std::vector<const char*> argv{"stavewise"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    EXPECT_EQ(lseek(inputFd, 0, SEEK_SET), 0);
    const int devNull = open("/dev/null", O_WRONLY);
    std::size_t count = 0;
    {
        cli::Output out(devNull);
        // Rejections are reported to a descriptor as they come, as on a
        // terminal, so that the report keeps no growing record of them.
        cli::Output err(devNull);
        const std::size_t before = allocationCount();
        const int status = cli::run(static_cast<int>(argv.size()), argv.data(), out, err, inputFd);
        count = allocationCount() - before;
        if (!exact) EXPECT_EQ(status, cli::EXIT_OK);
        else EXPECT_TRUE(status == cli::EXIT_OK || status == cli::EXIT_REJECTED) << status;
    }
    close(devNull);
    return count;
}

class BatchAllocations : public ::testing::TestWithParam<std::size_t> {};

TEST_P(BatchAllocations, DoNotGrowWithTheRecordCount) {
    const api::KeywordRow& row = api::KEYWORD_TABLE[GetParam()];
    const int few = inputFile(100);
    const int many = inputFile(1000);
    for (bool exact : {false, true}) {
        for (const char* suffix : {"", "_HRT", "_ALL"}) {
            std::vector<std::string> args{"--batch", std::string(row.keyword) + suffix};
            if (exact) args.insert(args.begin(), "--exact");
            for (int i = 0; i < api::optionsRead(row); ++i) args.emplace_back("1");
            SCOPED_TRACE(args[exact ? 2 : 1] + (exact ? " --exact" : ""));
            const std::size_t warmUp = allocationsOfRun(args, few, exact);
            EXPECT_GT(warmUp, 0u) << "the counter must see the run's own buffers";
            EXPECT_EQ(allocationsOfRun(args, many, exact), warmUp);
        }
    }
    close(few);
    close(many);
}

// The C interface's many-records call over the same records as a column:
// what it allocates is the call's own, whatever the count.
std::size_t allocationsOfMany(const std::string& keyword, std::size_t rounds, unsigned flags) {
    const std::string text = repeat(round(), rounds);
    std::vector<std::int64_t> offsets{0};
    std::string column;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        column.append(text, at, end - at);
        offsets.push_back(static_cast<std::int64_t>(column.size()));
        at = end + 1;
    }
    const std::size_t count = offsets.size() - 1;
    std::vector<char> out(count * 600);
    std::vector<std::int64_t> outOffsets(count + 1);
    std::vector<unsigned char> statuses(count);
    const int options[2] = {1, 1};
    std::size_t done = 0;
    const std::size_t before = allocationCount();
    const stavewise_status status =
        stavewise_encode_many(keyword.c_str(), options, 2, flags, column.data(), offsets.data(), count, out.data(),
                              out.size(), outOffsets.data(), statuses.data(), &done);
    const std::size_t allocations = allocationCount() - before;
    EXPECT_EQ(status, STAVEWISE_OK);
    EXPECT_EQ(done, count);
    return allocations;
}

TEST_P(BatchAllocations, OfTheManyRecordsCallDoNotGrowWithTheRecordCount) {
    const api::KeywordRow& row = api::KEYWORD_TABLE[GetParam()];
    for (unsigned flags : {0u, STAVEWISE_EXACT}) {
        for (const char* suffix : {"", "_HRT", "_ALL"}) {
            const std::string keyword = std::string(row.keyword) + suffix;
            SCOPED_TRACE(keyword + (flags != 0 ? " exact" : ""));
            const std::size_t few = allocationsOfMany(keyword, 100, flags);
            EXPECT_GT(few, 0u) << "the counter must see the call's own buffers";
            EXPECT_EQ(allocationsOfMany(keyword, 1000, flags), few);
        }
    }
}

// The linear keywords only: libzint, which makes the two-dimensional symbols,
// allocates each symbol it makes.
INSTANTIATE_TEST_SUITE_P(EveryKeyword, BatchAllocations, ::testing::Range<std::size_t>(0, api::LINEAR_KEYWORD_COUNT),
                         [](const ::testing::TestParamInfo<std::size_t>& param) {
                             return std::string(api::KEYWORD_TABLE[param.param].keyword);
                         });

}  // namespace
}  // namespace stavewise::test
