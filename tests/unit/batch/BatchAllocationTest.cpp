// Batch mode allocates nothing per record: this test binary replaces the
// global operator new with one that counts (CountingAllocator.cpp), and a
// batch run over ten times the records must allocate exactly as often as one
// over the first tenth, for every keyword in every output mode.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#include "cli/Dispatcher.h"
#include "api/KeywordTable.h"
#include "cli/Output.h"
#include "CountingAllocator.h"
#include "support/Process.h"

namespace stavewise::test {
namespace {

// One round of records: what each family takes, data that every filter drops
// some of, a record at the Code 128 limit and one far past every limit, an
// empty line and CRLF endings. Rounds repeat it, so the input crosses the
// read buffer's boundary many times and lines are split there.
std::string round() {
    return "4006381333931\n"
           "(01)12345678901231(10)ABC123\n"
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

std::size_t allocationsOfRun(const std::vector<std::string>& args, int inputFd) {
    std::vector<const char*> argv{"stavewise"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    EXPECT_EQ(lseek(inputFd, 0, SEEK_SET), 0);
    const int devNull = open("/dev/null", O_WRONLY);
    std::size_t count = 0;
    {
        cli::Output out(devNull);
        cli::Output err;
        const std::size_t before = allocationCount();
        EXPECT_EQ(cli::run(static_cast<int>(argv.size()), argv.data(), out, err, inputFd), cli::EXIT_OK);
        count = allocationCount() - before;
        EXPECT_EQ(err.captured(), "");
    }
    close(devNull);
    return count;
}

class BatchAllocations : public ::testing::TestWithParam<std::size_t> {};

TEST_P(BatchAllocations, DoNotGrowWithTheRecordCount) {
    const api::KeywordRow& row = api::KEYWORD_TABLE[GetParam()];
    const int few = inputFile(100);
    const int many = inputFile(1000);
    for (const char* suffix : {"", "_HRT", "_ALL"}) {
        std::vector<std::string> args{"--batch", std::string(row.keyword) + suffix};
        for (int i = 0; i < api::optionsRead(row); ++i) args.emplace_back("1");
        SCOPED_TRACE(args[1]);
        const std::size_t warmUp = allocationsOfRun(args, few);
        EXPECT_GT(warmUp, 0u) << "the counter must see the run's own buffers";
        EXPECT_EQ(allocationsOfRun(args, many), warmUp);
    }
    close(few);
    close(many);
}

INSTANTIATE_TEST_SUITE_P(EveryKeyword, BatchAllocations, ::testing::Range<std::size_t>(0, api::KEYWORD_COUNT),
                         [](const ::testing::TestParamInfo<std::size_t>& param) {
                             return std::string(api::KEYWORD_TABLE[param.param].keyword);
                         });

}  // namespace
}  // namespace stavewise::test
