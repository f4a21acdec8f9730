#include "cli/Batch.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <unistd.h>

#include "cli/Exact.h"
#include "cli/Messages.h"

namespace stavewise::cli {

namespace {

// Large enough that a read or write per chunk costs little next to encoding,
// small enough that memory stays flat however many records come.
constexpr std::size_t CHUNK = 64 * 1024;

// exact is null unless --exact was given.
void encodeRecord(const Selection& selection, const int* options, std::string_view line, Output& out,
                  RecordCheck* exact) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (exact != nullptr && !exact->accepts(line)) return printRejected(out, selection.mode);
    printEncoded(out, selection.mode, selection.row->encode(std::string(line), options, printsText(selection.mode)));
}

}  // namespace

int runBatch(const Selection& selection, const int* options, int inputFd, Output& out, Output& err, bool exact) {
    std::optional<RecordCheck> check;
    if (exact) check.emplace(*selection.row, options, err);
    RecordCheck* const exactCheck = check ? &*check : nullptr;
    std::string chunk(CHUNK, '\0');
    std::string partial;  // a line that spans reads; grows only as long as that line
    for (;;) {
        // The next read may block: whoever feeds us a line at a time must see
        // the answers to the lines already sent.
        if (!out.flush()) break;
        ssize_t n = ::read(inputFd, chunk.data(), chunk.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            err.item(std::string(READ_ERROR_PREFIX) + std::strerror(errno));
            err.flush();
            out.flush();
            return EXIT_IO_ERROR;
        }
        if (n == 0) break;
        std::string_view data(chunk.data(), static_cast<std::size_t>(n));
        while (!data.empty()) {
            const void* found = std::memchr(data.data(), '\n', data.size());
            if (found == nullptr) {
                partial.append(data);
                break;
            }
            std::size_t length = static_cast<std::size_t>(static_cast<const char*>(found) - data.data());
            if (partial.empty()) {
                encodeRecord(selection, options, data.substr(0, length), out, exactCheck);
            } else {
                partial.append(data.substr(0, length));
                encodeRecord(selection, options, partial, out, exactCheck);
                partial.clear();
                partial.shrink_to_fit();
            }
            data.remove_prefix(length + 1);
            if (out.pending() >= CHUNK && !out.flush()) break;
        }
        if (out.failed()) break;
    }
    if (!out.failed() && !partial.empty()) encodeRecord(selection, options, partial, out, exactCheck);
    if (!out.flush()) {
        err.item(std::string(WRITE_ERROR_PREFIX) + std::strerror(out.errorNumber()));
        err.flush();
        return EXIT_IO_ERROR;
    }
    return exactCheck != nullptr && exactCheck->rejectedAny() ? EXIT_REJECTED : EXIT_OK;
}

}  // namespace stavewise::cli
