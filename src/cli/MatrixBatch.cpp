#include "cli/MatrixBatch.h"

#include <poll.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "cli/Batch.h"
#include "cli/ExitStatus.h"
#include "cli/Messages.h"
#include "matrix/MatrixExact.h"

namespace stavewise::cli {

using api::OutputMode;

unsigned batchThreads() {
    if (const char* given = std::getenv("STAVEWISE_THREADS")) {
        char* end = nullptr;
        const long n = std::strtol(given, &end, 10);
        if (end != given && *end == '\0' && n >= 1 && n <= 256) return static_cast<unsigned>(n);
    }
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
    return std::max(1u, std::thread::hardware_concurrency());
}

namespace {

// One record's result: its printed lines, or the reason it was refused.
struct Result {
    std::string out;
    std::string reason;  // "KEYWORD: ..." when refused
    int status = EXIT_OK;
};

class Encoder {
public:
    Encoder(const api::Selection& selection, const int* options, Checks checks)
        : row_(*selection.row), mode_(selection.mode), options_(options),
          gs1_(checks.gs1 && row_.gs1 != nullptr) {}

    void encode(std::string_view data, Result& result) const {
        result.out.clear();
        result.reason.clear();
        result.status = EXIT_OK;
        // A symbol's font string is never empty, so an empty one is a refusal,
        // whose reason is asked for only then: a record costs one symbol.
        api::Encoded encoded = row_.encode(std::string(data), options_, api::printsText(mode_));
        if (encoded.font.empty()) {
            // Under --gs1 the GS1 check speaks first, as in a single run; what
            // it passes is the symbol's own refusal.
            api::Refusal refusal{gs1_ ? row_.gs1(data, options_) : gs1check::Verdict{}, /*gs1=*/true};
            if (!refusal) refusal = row_.refuse(data, options_);
            result.reason.append(row_.keyword).append(": ").append(refusal.verdict.reason);
            result.status = refusal.verdict.state == gs1check::Verdict::State::Unavailable ? EXIT_NO_GS1_CHECK
                            : refusal.gs1                                                    ? EXIT_NOT_GS1
                                                                                             : EXIT_INVALID_DATA;
            result.out = "\n";
            return;
        }
        if (mode_ != OutputMode::HumanReadable) result.out.append(encoded.font).push_back('\n');
        if (mode_ != OutputMode::Plain) result.out.append(encoded.humanReadableText).push_back('\n');
        result.out.push_back('\n');
    }

private:
    const api::KeywordRow& row_;
    OutputMode mode_;
    const int* options_;
    bool gs1_;
};

// Encodes records[0, count) into results, on up to `threads` threads.
void encodeAll(const Encoder& encoder, const std::vector<std::string>& records, std::size_t count,
               std::vector<Result>& results, unsigned threads) {
    if (count == 0) return;
    if (results.size() < count) results.resize(count);
    std::atomic<std::size_t> next{0};
    const auto work = [&]() {
        for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < count;) encoder.encode(records[i], results[i]);
    };
    const unsigned helpers = static_cast<unsigned>(std::min<std::size_t>(threads, count)) - 1;
    std::vector<std::thread> pool;
    pool.reserve(helpers);
    for (unsigned t = 0; t < helpers; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
}

// Records encoded together at most, so that memory stays bounded.
constexpr std::size_t DRAIN_RECORDS = 16384;

// Whether a read would return at once.
bool readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0;
}

}  // namespace

int runMatrixBatch(const api::Selection& selection, const int* options, int inputFd, Output& out, Output& err,
                   Checks checks, std::size_t chunk, unsigned threads) {
    const Encoder encoder(selection, options, checks);
    const std::size_t room = std::max<std::size_t>(chunk, MIN_READ_CHUNK);
    std::vector<char> input(room);
    std::vector<std::string> records;
    std::vector<Result> results;
    std::size_t count = 0;     // complete records waiting
    std::string line;          // the record being read
    bool lineOpen = false;
    std::size_t number = 0;    // records reported so far
    int status = EXIT_OK;
    const auto refuse = [&status](int s) {
        if (status == EXIT_OK || s < status) status = s;
    };
    const auto finishLine = [&]() {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (records.size() <= count) records.emplace_back();
        records[count++].swap(line);
        line.clear();
        lineOpen = false;
    };
    // Encodes the waiting records and writes them out in order.
    const auto drain = [&]() -> bool {
        encodeAll(encoder, records, count, results, threads);
        for (std::size_t i = 0; i < count; ++i) {
            ++number;
            out.buffer().append(results[i].out);
            if (!results[i].reason.empty()) {
                refuse(results[i].status);
                std::string report(EXACT_PREFIX);
                report.append(EXACT_RECORD_PREFIX).append(std::to_string(number)).append(": ").append(results[i].reason);
                err.item(report);
                err.flush();
            }
        }
        count = 0;
        return out.flush();
    };
    for (;;) {
        // Whoever feeds a line at a time sees its answer before a read that
        // would wait; input that is already there is read on, so that the
        // threads get many records at once.
        if (count >= DRAIN_RECORDS || (count > 0 && !readable(inputFd))) {
            if (!drain()) break;
        }
        const ssize_t n = ::read(inputFd, input.data(), room);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (!drain()) break;
            err.item(std::string(READ_ERROR_PREFIX) + std::strerror(errno));
            err.flush();
            return EXIT_IO_ERROR;
        }
        if (n == 0) break;
        for (const char* at = input.data(); at < input.data() + n;) {
            const char* end = input.data() + n;
            const char* feed = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
            const char* stop = feed != nullptr ? feed : end;
            // Past any symbol's capacity, the rest of a line changes nothing:
            // it is refused as too long either way.
            const std::size_t keep = std::min<std::size_t>(static_cast<std::size_t>(stop - at),
                                                           matrix::MAX_DATA + 2 - std::min(line.size(), matrix::MAX_DATA + 2));
            line.append(at, keep);
            lineOpen = true;
            if (feed == nullptr) break;
            finishLine();
            at = feed + 1;
        }
    }
    if (!out.failed() && lineOpen) finishLine();
    if (!out.failed()) drain();
    if (out.failed()) {
        err.item(std::string(WRITE_ERROR_PREFIX) + std::strerror(out.errorNumber()));
        err.flush();
        return EXIT_IO_ERROR;
    }
    return status;
}

}  // namespace stavewise::cli
