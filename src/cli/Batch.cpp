#include "cli/Batch.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <unistd.h>

#include "cli/Exact.h"
#include "cli/ExitStatus.h"
#include "cli/LineFeeds.h"
#include "cli/Messages.h"

namespace stavewise::cli {

using api::OutputMode;
using api::RecordEncoder;
using api::RECORD_READ_AHEAD;

namespace {

// Large enough that a read or write per chunk costs little next to encoding,
// small enough that memory stays flat however many records come.
constexpr std::size_t CHUNK = 64 * 1024;

// The output buffer is written out once it holds a chunk, so it never needs
// more than a chunk and the output of one record (at most a few KiB).
constexpr std::size_t OUTPUT_CAPACITY = 2 * CHUNK;

static_assert(RECORD_READ_AHEAD >= LINE_FEED_BLOCK, "the line feed scan reads whole blocks past the data");

// What a record's output goes through besides the output buffer: the half of
// the encoding the mode does not print first. Kept for the whole run, so its
// capacity stays and a record costs no allocation once the first are done.
struct Scratch {
    AppendBuffer font;
    AppendBuffer text;
};

// One record, encoded straight into the output buffer: exactly what a single
// run with the record as its data prints. exact is null unless EXACT (--exact
// was given); a record it rejects prints an empty line in place of each line,
// so that record N is still line N.
template <OutputMode MODE, bool EXACT>
void encodeRecord(const RecordEncoder& encoder, std::string_view line, AppendBuffer& out, Scratch& scratch,
                  RecordCheck* exact) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (EXACT && !exact->accepts(line)) {
        out.push_back('\n');
        if (MODE == OutputMode::Both) out.push_back('\n');
        return;
    }
    if constexpr (MODE == OutputMode::Plain) {
        encoder.append(line, out, scratch.text, /*withText=*/false);
        out.push_back('\n');
    } else if constexpr (MODE == OutputMode::HumanReadable) {
        encoder.append(line, scratch.font, out, /*withText=*/true);
        out.push_back('\n');
    } else {
        encoder.append(line, out, scratch.text, /*withText=*/true);
        out.push_back('\n');
        out.append(scratch.text.view()).push_back('\n');
    }
    scratch.font.clear();
    scratch.text.clear();
}

// The records of one read, made for each mode and for --exact or not so that
// neither is decided again per record.
struct RecordLoop {
    // Every record that ends in input[from, filled), the first starting at
    // lineStart, which moves past each; false once the output has failed.
    bool (*encodeLines)(const RecordEncoder& encoder, const char* input, std::size_t from, std::size_t filled,
                        std::size_t& lineStart, Output& out, Scratch& scratch, RecordCheck* exact);
    // The last record, which ends the input without a line feed.
    void (*encodeLast)(const RecordEncoder& encoder, std::string_view line, AppendBuffer& out, Scratch& scratch,
                       RecordCheck* exact);
};

template <OutputMode MODE, bool EXACT>
bool encodeLines(const RecordEncoder& encoder, const char* input, std::size_t from, std::size_t filled,
                 std::size_t& lineStart, Output& out, Scratch& scratch, RecordCheck* exact) {
    for (std::size_t block = from; block < filled; block += LINE_FEED_BLOCK) {
        for (std::uint64_t feeds = lineFeeds(input + block, filled - block); feeds != 0; feeds &= feeds - 1) {
            const std::size_t end = block + static_cast<std::size_t>(__builtin_ctzll(feeds));
            encodeRecord<MODE, EXACT>(encoder, std::string_view(input + lineStart, end - lineStart), out.buffer(),
                                      scratch, exact);
            lineStart = end + 1;
            if (out.pending() >= CHUNK && !out.flush()) return false;
        }
    }
    return true;
}

template <OutputMode MODE>
RecordLoop recordLoop(bool exact) {
    if (exact) return {encodeLines<MODE, true>, encodeRecord<MODE, true>};
    return {encodeLines<MODE, false>, encodeRecord<MODE, false>};
}

RecordLoop recordLoop(OutputMode mode, bool exact) {
    switch (mode) {
        case OutputMode::HumanReadable:
            return recordLoop<OutputMode::HumanReadable>(exact);
        case OutputMode::Both:
            return recordLoop<OutputMode::Both>(exact);
        case OutputMode::Plain:
            break;
    }
    return recordLoop<OutputMode::Plain>(exact);
}

}  // namespace

int runBatch(const api::Selection& selection, const int* options, int inputFd, Output& out, Output& err, bool exact) {
    std::optional<RecordCheck> check;
    if (exact) check.emplace(*selection.row, options, err);
    RecordCheck* const exactCheck = check ? &*check : nullptr;
    // Records are encoded where they were read. A line that the buffer ends in
    // the middle of moves to its front and the next read continues it; only a
    // line longer than the whole buffer makes it grow. Reads fill `room`
    // bytes; the rest stays readable after every record.
    std::size_t room = CHUNK;
    std::string input(room + RECORD_READ_AHEAD, '\0');
    std::size_t kept = 0;  // bytes of an unfinished line at the front of input
    const RecordEncoder encoder = selection.row->prepare(options);
    const RecordLoop loop = recordLoop(selection.mode, exactCheck != nullptr);
    Scratch scratch;
    out.buffer().reserve(OUTPUT_CAPACITY);
    for (;;) {
        // The next read may block: whoever feeds us a line at a time must see
        // the answers to the lines already sent.
        if (!out.flush()) break;
        if (kept == room) {
            room *= 2;
            input.resize(room + RECORD_READ_AHEAD);
        }
        ssize_t n = ::read(inputFd, input.data() + kept, room - kept);
        if (n < 0) {
            if (errno == EINTR) continue;
            err.item(std::string(READ_ERROR_PREFIX) + std::strerror(errno));
            err.flush();
            out.flush();
            return EXIT_IO_ERROR;
        }
        if (n == 0) break;
        const std::size_t filled = kept + static_cast<std::size_t>(n);
        std::size_t lineStart = 0;
        // The kept bytes hold no line feed.
        if (!loop.encodeLines(encoder, input.data(), kept, filled, lineStart, out, scratch, exactCheck)) break;
        kept = filled - lineStart;
        std::memmove(input.data(), input.data() + lineStart, kept);
        // After a very long line the buffer goes back to its usual size.
        if (room > CHUNK && kept < CHUNK) {
            room = CHUNK;
            input.resize(room + RECORD_READ_AHEAD);
            input.shrink_to_fit();
        }
    }
    if (!out.failed() && kept > 0)
        loop.encodeLast(encoder, std::string_view(input.data(), kept), out.buffer(), scratch, exactCheck);
    if (!out.flush()) {
        err.item(std::string(WRITE_ERROR_PREFIX) + std::strerror(out.errorNumber()));
        err.flush();
        return EXIT_IO_ERROR;
    }
    return exactCheck != nullptr && exactCheck->rejectedAny() ? EXIT_REJECTED : EXIT_OK;
}

}  // namespace stavewise::cli
