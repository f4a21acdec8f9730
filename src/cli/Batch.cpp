#include "cli/Batch.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <unistd.h>

#include "cli/Exact.h"
#include "cli/ExitStatus.h"
#include "cli/LineFeeds.h"
#include "cli/Messages.h"
#include "cli/MatrixBatch.h"

namespace stavewise::cli {

using api::OutputMode;
using api::RecordEncoder;
using api::RECORD_READ_AHEAD;

namespace {

constexpr std::size_t CHUNK = BATCH_READ_CHUNK;

// The output buffer is written out once it holds a chunk, so it never needs
// more than a chunk and the output of one record (at most a few KiB).
constexpr std::size_t OUTPUT_CAPACITY = 2 * CHUNK;

static_assert(RECORD_READ_AHEAD >= LINE_FEED_BLOCK, "the line feed scan reads whole blocks past the data");

// One record's output, encoded straight into the output buffer: exactly what
// a single run with the record as its data prints. other, the half of the
// encoding printed second or not at all, is kept for the whole run, so its
// capacity stays and a record costs no allocation once the first are done.
template <OutputMode MODE>
void appendRecord(const RecordEncoder& encoder, std::string_view line, AppendBuffer& out, AppendBuffer& other) {
    api::appendPrinted<MODE>(encoder, line, out, other);
    out.push_back('\n');
}

// A record --exact rejects prints an empty line in place of each line, so
// that record N is still line N.
template <OutputMode MODE>
void appendRejected(AppendBuffer& out) {
    out.push_back('\n');
    if (MODE == OutputMode::Both) out.push_back('\n');
}

// The CR of a CRLF line ending is no part of the record.
std::string_view withoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// A record of a stacked symbol prints as many lines as the symbol has rows,
// so an empty line follows each one to show where the next begins, and a
// refused one prints that line alone. Only rows that refuse data print
// several lines, and they are always judged (EXACT).
template <OutputMode MODE>
void appendJudged(bool accepted, bool multiLine, const RecordEncoder& encoder, std::string_view line,
                  AppendBuffer& out, AppendBuffer& other) {
    if (accepted) appendRecord<MODE>(encoder, line, out, other);
    if (multiLine) return out.push_back('\n');
    if (!accepted) appendRejected<MODE>(out);
}

// One record. exact is null unless EXACT (--exact or --gs1 was given, or the
// row refuses data).
template <OutputMode MODE, bool EXACT>
void encodeRecord(const RecordEncoder& encoder, std::string_view line, AppendBuffer& out, AppendBuffer& other,
                  RecordCheck* exact) {
    line = withoutCarriageReturn(line);
    if (EXACT && exact->encodesFirst() && api::appendPrintedIfEncoded<MODE>(encoder, line, out, other)) {
        exact->pass();
        out.push_back('\n');
        if (exact->multiLine()) out.push_back('\n');
        return;
    }
    if (EXACT) return appendJudged<MODE>(exact->accepts(line), exact->multiLine(), encoder, line, out, other);
    appendRecord<MODE>(encoder, line, out, other);
}

// A line longer than the input buffer, folded while it streamed past (its CR
// already left out).
template <OutputMode MODE, bool EXACT>
void encodeFolded(const RecordEncoder& encoder, const FoldedLine& line, AppendBuffer& out, AppendBuffer& other,
                  RecordCheck* exact) {
    const std::string_view kept(line.kept, line.size);
    if (EXACT)
        return appendJudged<MODE>(exact->accepts(line, encoder.keptHead()), exact->multiLine(), encoder, kept, out,
                                  other);
    appendRecord<MODE>(encoder, kept, out, other);
}

// A line that has filled the input buffer: from then on it is folded into
// what its encoder reads of it (KeptPrefix.h) as it streams past.
class LongLine {
public:
    LongLine(const RecordEncoder& encoder, bool findDropped)
        : encoder_(encoder), kept_(encoder.keptRoom() + RECORD_READ_AHEAD, '\0'), findDropped_(findDropped) {
        clear();
    }

    // Folding begins with a full buffer, so a line being folded is never empty.
    bool active() const { return line_.length != 0; }
    void fold(std::string_view piece) { encoder_.fold(line_, piece, findDropped_); }
    // Its kept bytes are followed by RECORD_READ_AHEAD readable ones.
    const FoldedLine& line() const { return line_; }
    void clear() {
        line_ = FoldedLine{};
        line_.kept = kept_.data();
    }

private:
    const RecordEncoder& encoder_;
    std::string kept_;
    bool findDropped_;
    FoldedLine line_;
};

// The records of one read, made for each mode and for --exact or not so that
// neither is decided again per record.
struct RecordLoop {
    // Every record that ends in input[from, filled), the first starting at
    // lineStart, which moves past each; false once the output has failed.
    bool (*encodeLines)(const RecordEncoder& encoder, const char* input, std::size_t from, std::size_t filled,
                        std::size_t& lineStart, Output& out, AppendBuffer& other, RecordCheck* exact);
    // The last record, which ends the input without a line feed.
    void (*encodeLast)(const RecordEncoder& encoder, std::string_view line, AppendBuffer& out, AppendBuffer& other,
                       RecordCheck* exact);
    void (*encodeFolded)(const RecordEncoder& encoder, const FoldedLine& line, AppendBuffer& out, AppendBuffer& other,
                         RecordCheck* exact);
};

template <OutputMode MODE, bool EXACT>
bool encodeLines(const RecordEncoder& encoder, const char* input, std::size_t from, std::size_t filled,
                 std::size_t& lineStart, Output& out, AppendBuffer& other, RecordCheck* exact) {
    for (std::size_t block = from; block < filled; block += LINE_FEED_BLOCK) {
        for (std::uint64_t feeds = lineFeeds(input + block, filled - block); feeds != 0; feeds &= feeds - 1) {
            const std::size_t end = block + static_cast<std::size_t>(__builtin_ctzll(feeds));
            encodeRecord<MODE, EXACT>(encoder, std::string_view(input + lineStart, end - lineStart), out.buffer(),
                                      other, exact);
            lineStart = end + 1;
            if (out.pending() >= CHUNK && !out.flush()) return false;
        }
    }
    return true;
}

}  // namespace

int runBatch(const api::Selection& selection, const int* options, int inputFd, Output& out, Output& err, Checks checks,
             std::size_t chunk) {
    if (selection.row->twoDimensional)
        return runMatrixBatch(selection, options, inputFd, out, err, checks, chunk, batchThreads());
    std::optional<RecordCheck> check;
    if (checks.judged(*selection.row)) check.emplace(*selection.row, options, checks, err);
    RecordCheck* const exactCheck = check ? &*check : nullptr;
    // Records are encoded where they were read. A line that the buffer ends in
    // the middle of moves to its front and the next read continues it. A line
    // that fills the whole buffer is folded instead, and the rest of it is
    // read without being kept, so memory stays the same whatever the input.
    // Reads fill `room` bytes; the rest stays readable after every record.
    const std::size_t room = std::max(chunk, MIN_READ_CHUNK);
    std::string input(room + RECORD_READ_AHEAD, '\0');
    std::size_t kept = 0;  // bytes of an unfinished line at the front of input
    const RecordEncoder encoder = selection.row->prepare(options);
    const RecordLoop loop = api::forModeAndExact(selection.mode, exactCheck != nullptr, [](auto mode, auto isExact) {
        return RecordLoop{encodeLines<mode, isExact>, encodeRecord<mode, isExact>, encodeFolded<mode, isExact>};
    });
    LongLine longLine(encoder, /*findDropped=*/checks.exact);
    AppendBuffer other;
    out.buffer().reserve(OUTPUT_CAPACITY);
    for (;;) {
        // The next read may block: whoever feeds us a line at a time must see
        // the answers to the lines already sent.
        if (!out.flush()) break;
        if (kept == room) {
            // All of it but the last byte, which may be the CR of a CRLF.
            longLine.fold(std::string_view(input.data(), kept - 1));
            input[0] = input[kept - 1];
            kept = 1;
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
        if (longLine.active()) {
            const void* feed = std::memchr(input.data() + kept, '\n', filled - kept);
            if (feed == nullptr) {
                kept = filled;
                continue;
            }
            const std::size_t end = static_cast<std::size_t>(static_cast<const char*>(feed) - input.data());
            longLine.fold(withoutCarriageReturn(std::string_view(input.data(), end)));
            loop.encodeFolded(encoder, longLine.line(), out.buffer(), other, exactCheck);
            longLine.clear();
            lineStart = end + 1;
        }
        // The kept bytes hold no line feed.
        if (!loop.encodeLines(encoder, input.data(), std::max(kept, lineStart), filled, lineStart, out, other,
                              exactCheck))
            break;
        kept = filled - lineStart;
        std::memmove(input.data(), input.data() + lineStart, kept);
    }
    if (!out.failed() && longLine.active()) {
        longLine.fold(withoutCarriageReturn(std::string_view(input.data(), kept)));
        loop.encodeFolded(encoder, longLine.line(), out.buffer(), other, exactCheck);
    } else if (!out.failed() && kept > 0) {
        loop.encodeLast(encoder, std::string_view(input.data(), kept), out.buffer(), other, exactCheck);
    }
    if (!out.flush()) {
        err.item(std::string(WRITE_ERROR_PREFIX) + std::strerror(out.errorNumber()));
        err.flush();
        return EXIT_IO_ERROR;
    }
    return exactCheck != nullptr ? exactCheck->status() : EXIT_OK;
}

}  // namespace stavewise::cli
