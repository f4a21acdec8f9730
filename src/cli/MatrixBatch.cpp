#include "cli/MatrixBatch.h"

#include <poll.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "cli/Batch.h"
#include "cli/Exact.h"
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
            result.status = refusalExitStatus(refusal);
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

// Records between reading and writing at most, per thread and in all: enough
// that the threads go on encoding while the main thread writes and reads or
// waits for a processor (15 threads on 8 processors lost 7% with a ring of
// 256 records, where 1,024 and 4,096 ran alike), few enough that memory
// stays bounded (a record keeps at most MAX_DATA + 2 bytes, its output at
// most some tens of KiB).
constexpr std::size_t RING_RECORDS_PER_THREAD = 64;
constexpr std::size_t RING_RECORDS_LEAST = 1024;

// Output written once this much waits, as the other batch modes do.
constexpr std::size_t FLUSH_BYTES = BATCH_READ_CHUNK;

// One record on its way: read into `record`, encoded into `result`.
struct Slot {
    std::string record;
    Result result;
    bool done = false;
};

// The records in flight, in a ring: the main thread reads records into free
// slots and writes them out in input order, the threads (the main one among
// them when it would otherwise wait) encode them in between. So reading and
// writing overlap the encoding instead of stopping every thread at each read,
// and a record goes out as soon as those before it are done. The counters
// only grow; record n lies in slot n % the ring's size. Only the main thread
// changes filled_ and written_, so it reads them without the lock. A thread
// takes one record at a time under the lock: a symbol costs tens of
// microseconds, the lock tens of nanoseconds.
class Pipeline {
public:
    Pipeline(const Encoder& encoder, unsigned threads)
        : encoder_(encoder), threads_(threads),
          ring_(std::max(RING_RECORDS_LEAST, RING_RECORDS_PER_THREAD * threads)) {}
    ~Pipeline() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        waiting_.notify_all();
        for (std::thread& t : helpers_) t.join();
    }
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;

    std::size_t inFlight() const { return filled_ - written_; }
    std::size_t room() const { return ring_.size() - inFlight(); }
    Slot& slot(std::size_t number) { return ring_[number % ring_.size()]; }
    // The record the next publish() hands out first, k after it.
    Slot& unpublished(std::size_t k) { return slot(filled_ + k); }

    // Hands out the next `count` free slots, filled.
    void publish(std::size_t count) {
        std::size_t idle = 0;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            filled_ += count;
            idle = idle_;
        }
        if (count >= idle)
            waiting_.notify_all();
        else
            for (std::size_t i = 0; i < count; ++i) waiting_.notify_one();
        // Threads start as records come to need them: a coprocess that sends
        // a line at a time is answered by the main thread alone.
        while (helpers_.size() + 1 < threads_ && helpers_.size() + 1 < filled_ - claimedSeen()) {
            try {
                helpers_.emplace_back([this]() { work(); });
            } catch (const std::system_error&) {
                // Out of threads: those there are (the main one at least) do.
                threads_ = static_cast<unsigned>(helpers_.size()) + 1;
            }
        }
    }

    // How many records from written() on are encoded, waiting for the first
    // of them (and encoding records meanwhile) when wait; 0 when none is or
    // none is in flight.
    std::size_t ready(bool wait) {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            std::size_t n = 0;
            while (written_ + n < filled_ && slot(written_ + n).done) ++n;
            if (n > 0 || !wait || written_ == filled_) return n;
            if (claimed_ < filled_)
                encodeOne(lock);
            else
                encoded_.wait(lock);
        }
    }
    std::size_t written() const { return written_; }
    // The `count` records from written() on are out: their slots are free.
    void release(std::size_t count) {
        const std::lock_guard<std::mutex> lock(mutex_);
        for (std::size_t i = 0; i < count; ++i) slot(written_ + i).done = false;
        written_ += count;
    }

private:
    std::size_t claimedSeen() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return claimed_;
    }

    // Encodes the first record no thread has taken; lock held on entry and
    // on return, not while encoding.
    void encodeOne(std::unique_lock<std::mutex>& lock) {
        const std::size_t number = claimed_++;
        Slot& s = slot(number);
        lock.unlock();
        encoder_.encode(s.record, s.result);
        lock.lock();
        s.done = true;
        if (number == written_) encoded_.notify_one();
    }

    void work() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!stopping_) {
            if (claimed_ < filled_) {
                encodeOne(lock);
                continue;
            }
            ++idle_;
            waiting_.wait(lock);
            --idle_;
        }
    }

    const Encoder& encoder_;
    unsigned threads_;
    std::vector<Slot> ring_;
    std::vector<std::thread> helpers_;
    std::mutex mutex_;
    std::condition_variable waiting_;  // helpers: a record to encode, or stop
    std::condition_variable encoded_;  // main thread: record written_ is done
    std::size_t filled_ = 0;           // records handed out
    std::size_t claimed_ = 0;          // records a thread has taken
    std::size_t written_ = 0;          // records written out
    std::size_t idle_ = 0;             // helpers waiting
    bool stopping_ = false;
};

// Whether a read would return at once.
bool readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0;
}

}  // namespace

int runMatrixBatch(const api::Selection& selection, const int* options, int inputFd, Output& out, Output& err,
                   Checks checks, std::size_t chunk, unsigned threads) {
    const Encoder encoder(selection, options, checks);
    Pipeline pipeline(encoder, threads);
    const std::size_t room = std::max<std::size_t>(chunk, MIN_READ_CHUNK);
    std::vector<char> input(room);
    const char* at = input.data();  // what the last read gave and is not yet in records
    const char* end = at;
    std::string line;               // the record being read
    bool lineOpen = false;
    std::size_t filling = 0;        // records read, not yet handed out
    int status = EXIT_OK;
    const auto refuse = [&status](int s) {
        if (status == EXIT_OK || s < status) status = s;
    };
    const auto finishLine = [&]() {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The slot's old record gives its capacity to the next line.
        pipeline.unpublished(filling++).record.swap(line);
        line.clear();
        lineOpen = false;
    };
    // Writes out the records encoded in order so far, after waiting for the
    // first when wait; false once a write failed.
    const auto writeReady = [&](bool wait) -> bool {
        const std::size_t n = pipeline.ready(wait);
        for (std::size_t i = 0; i < n; ++i) {
            const Result& result = pipeline.slot(pipeline.written() + i).result;
            out.buffer().append(result.out);
            if (!result.reason.empty()) {
                refuse(result.status);
                std::string report(EXACT_PREFIX);
                report.append(EXACT_RECORD_PREFIX)
                    .append(std::to_string(pipeline.written() + i + 1))
                    .append(": ")
                    .append(result.reason);
                err.item(report);
                err.flush();
            }
        }
        pipeline.release(n);
        return out.pending() < FLUSH_BYTES ? !out.failed() : out.flush();
    };
    // Writes out every record in flight.
    const auto drain = [&]() -> bool {
        while (pipeline.inFlight() > 0)
            if (!writeReady(/*wait=*/true)) return false;
        return out.flush();
    };
    for (;;) {
        // What was read goes into free slots; when the ring is full, the
        // oldest record is waited for (and others encoded meanwhile).
        while (at < end && pipeline.room() > filling) {
            const char* feed = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
            const char* stop = feed != nullptr ? feed : end;
            // Past any symbol's capacity, the rest of a line changes nothing:
            // it is refused as too long either way.
            const std::size_t keep = std::min<std::size_t>(static_cast<std::size_t>(stop - at),
                                                           matrix::MAX_DATA + 2 - std::min(line.size(), matrix::MAX_DATA + 2));
            line.append(at, keep);
            lineOpen = true;
            if (feed == nullptr) {
                at = end;
                break;
            }
            finishLine();
            at = feed + 1;
        }
        if (filling > 0) pipeline.publish(std::exchange(filling, 0));
        if (!writeReady(/*wait=*/at < end)) break;
        if (at < end) continue;
        // Whoever feeds a line at a time sees its answer before a read that
        // would wait; input that is already there is read on, so that the
        // threads get many records at once.
        if ((pipeline.inFlight() > 0 || out.pending() > 0) && !readable(inputFd) && !drain()) break;
        const ssize_t n = ::read(inputFd, input.data(), room);
        if (n < 0) {
            const int error = errno;
            if (error == EINTR) continue;
            if (!drain()) break;
            err.item(std::string(READ_ERROR_PREFIX) + std::strerror(error));
            err.flush();
            return EXIT_IO_ERROR;
        }
        if (n == 0) break;
        at = input.data();
        end = at + n;
    }
    if (!out.failed() && lineOpen) {
        while (pipeline.room() == 0 && writeReady(/*wait=*/true)) {
        }
        if (!out.failed()) {
            finishLine();
            pipeline.publish(std::exchange(filling, 0));
        }
    }
    if (!out.failed()) drain();
    if (out.failed()) {
        err.item(std::string(WRITE_ERROR_PREFIX) + std::strerror(out.errorNumber()));
        err.flush();
        return EXIT_IO_ERROR;
    }
    return status;
}

}  // namespace stavewise::cli
