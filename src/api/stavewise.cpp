// The C interface: each call looks its row up in the keyword table and runs it
// exactly as the command does, so every binding prints the command's bytes.
#include "stavewise/stavewise.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "api/ExactReason.h"
#include "api/KeywordTable.h"

namespace stavewise::api {
namespace {

// No C++ exception may cross into C. The encoders throw nothing of their own,
// so what can arrive here is an allocation failure. A build without exceptions
// (the WebAssembly module) cannot see one: there, operator new aborts.
template <class Call>
stavewise_status guarded(Call call) noexcept {
#if defined(__cpp_exceptions)
    try {
        return call();
    } catch (...) {
        return STAVEWISE_OUT_OF_MEMORY;
    }
#else
    return call();
#endif
}

bool validBytes(const void* bytes, std::size_t length) { return bytes != nullptr || length == 0; }

// One record's arguments, checked and looked up.
struct Record {
    const KeywordRow* row;
    OutputMode mode;
    std::array<int, 2> options;
    std::string_view data;
};

stavewise_status resolve(const char* keyword, const char* data, std::size_t length, const int* options,
                         std::size_t optionCount, Record& record) {
    if (!validBytes(data, length) || !validBytes(options, optionCount)) return STAVEWISE_INVALID_ARGUMENT;
    const std::optional<Selection> selection = keyword != nullptr ? findKeyword(keyword) : std::nullopt;
    if (!selection) return STAVEWISE_UNKNOWN_KEYWORD;
    record = {selection->row, selection->mode, fillOptions(*selection->row, options, optionCount),
              std::string_view(length == 0 ? "" : data, length)};
    return STAVEWISE_OK;
}

// The row's GS1 check when the flags ask for it; null otherwise.
gs1check::CheckFunction gs1Check(const KeywordRow& row, unsigned flags) {
    return (flags & STAVEWISE_GS1) != 0 ? row.gs1 : nullptr;
}

stavewise_status gs1Status(const gs1check::Verdict& verdict) {
    if (!verdict) return STAVEWISE_OK;
    return verdict.state == gs1check::Verdict::State::Unavailable ? STAVEWISE_GS1_UNAVAILABLE : STAVEWISE_NOT_GS1;
}

// A row's own refusal (row.refuse), which no flag turns off.
stavewise_status refusalStatus(const Refusal& refusal) {
    const stavewise_status status = gs1Status(refusal.verdict);
    return status == STAVEWISE_NOT_GS1 && !refusal.gs1 ? STAVEWISE_INVALID_DATA : status;
}

// STAVEWISE_OK, or the status of the first check in flags that refuses, then
// of the row's own refusal.
stavewise_status refused(const KeywordRow& row, std::string_view data, const int* options, unsigned flags) {
    if ((flags & STAVEWISE_EXACT) != 0 && row.exact(data, options)) return STAVEWISE_REJECTED;
    if (const gs1check::CheckFunction check = gs1Check(row, flags)) {
        if (const stavewise_status status = gs1Status(check(data, options))) return status;
    }
    if (row.refuse != nullptr) return refusalStatus(row.refuse(data, options));
    return STAVEWISE_OK;
}

stavewise_status refused(const Record& record, unsigned flags) {
    return refused(*record.row, record.data, record.options.data(), flags);
}

// A row that refuses data is encoded first: its encoders encode nothing of
// data it refuses, --gs1's check among it, so a record costs one symbol, and
// the status is asked for only when the font string is empty (a symbol's
// never is), by the checks in their order. The other rows run their checks
// first. Built without libzint, such a row refuses every record before
// anything is encoded, and the build (the 1D WebAssembly module) stays as
// small as it must.
#if defined(STAVEWISE_NO_LIBZINT)
constexpr bool ENCODE_FIRST = false;
#else
constexpr bool ENCODE_FIRST = true;
#endif

// The record's encoding and its status.
stavewise_status encodeRecord(const Record& r, unsigned flags, bool withText, Encoded& encoded) {
    if (!ENCODE_FIRST || r.row->refuse == nullptr) {
        if (const stavewise_status status = refused(r, flags)) return status;
        encoded = r.row->encode(std::string(r.data), r.options.data(), withText);
        return STAVEWISE_OK;
    }
    if ((flags & STAVEWISE_EXACT) != 0 && r.row->exact(r.data, r.options.data())) return STAVEWISE_REJECTED;
    encoded = r.row->encode(std::string(r.data), r.options.data(), withText);
    return encoded.font.empty() ? refused(r, flags) : STAVEWISE_OK;
}

// out may be null when nothing is to be written.
char* copyTo(char* out, std::string_view bytes) {
    if (bytes.empty()) return out;
    return static_cast<char*>(std::memcpy(out, bytes.data(), bytes.size())) + bytes.size();
}

// Stores the length, and the bytes with a NUL after them when there is room.
stavewise_status deliver(std::string_view bytes, char* out, std::size_t outSize, std::size_t* outLen) {
    *outLen = bytes.size();
    if (outSize < bytes.size()) return STAVEWISE_BUFFER_TOO_SMALL;
    copyTo(out, bytes);
    if (outSize > bytes.size()) out[bytes.size()] = '\0';
    return STAVEWISE_OK;
}

// What a single run prints, less its last line feed.
std::size_t printedSize(OutputMode mode, std::size_t font, std::size_t text) {
    switch (mode) {
        case OutputMode::Plain:
            return font;
        case OutputMode::HumanReadable:
            return text;
        case OutputMode::Both:
            break;
    }
    return font + 1 + text;
}

char* printTo(char* out, OutputMode mode, std::string_view font, std::string_view text) {
    if (mode != OutputMode::HumanReadable) out = copyTo(out, font);
    if (mode == OutputMode::Both) *out++ = '\n';
    if (mode != OutputMode::Plain) out = copyTo(out, text);
    return out;
}

// One call of stavewise_encode_many, checked.
struct ManyRecords {
    RecordEncoder encoder;
    const char* data;
    const int64_t* dataOffsets;
    std::size_t count;
    char* out;
    std::size_t outSize;
    int64_t* outOffsets;
    unsigned char* recordStatus;
    const KeywordRow& row;
    const int* options;
    unsigned flags;
};

// Records are encoded into a block of the library's own and copied out a
// block at a time: the encoders append to a growing buffer, and the caller's
// is a fixed one. The block is made once per call and keeps its capacity, so
// records after the first few allocate nothing.
constexpr std::size_t BLOCK = 64 * 1024;

// Copies the block's records that fit; false when one did not.
bool copyBlock(const ManyRecords& m, const AppendBuffer& block, std::size_t first, std::size_t end,
               std::size_t& used, std::size_t& done) {
    const std::size_t fits = m.outSize - used;
    std::size_t last = end;
    while (last > first && static_cast<std::size_t>(m.outOffsets[last]) - used > fits) --last;
    const std::size_t bytes = static_cast<std::size_t>(m.outOffsets[last]) - used;
    copyTo(m.out + used, block.view().substr(0, bytes));
    used += bytes;
    done = last;
    return last == end;
}

// One record of a many-records call, appended to block; its status. EXACT
// is flags' STAVEWISE_EXACT, made a constant for the loop.
template <OutputMode MODE, bool EXACT>
unsigned char encodeOne(const ManyRecords& m, std::string_view bytes, AppendBuffer& block, AppendBuffer& other) {
    if constexpr (ENCODE_FIRST) {
        if (m.row.refuse != nullptr) {
            if (EXACT && m.row.exact(bytes, m.options)) return STAVEWISE_REJECTED;
            if (appendPrintedIfEncoded<MODE>(m.encoder, bytes, block, other)) return STAVEWISE_OK;
            return static_cast<unsigned char>(refused(m.row, bytes, m.options, m.flags));
        }
    }
    const stavewise_status status = EXACT || m.flags != 0 || m.row.refuse != nullptr
                                        ? refused(m.row, bytes, m.options, m.flags)
                                        : STAVEWISE_OK;
    if (status == STAVEWISE_OK) appendPrinted<MODE>(m.encoder, bytes, block, other);
    return static_cast<unsigned char>(status);
}

template <OutputMode MODE, bool EXACT>
stavewise_status encodeRecords(const ManyRecords& m, std::size_t& done) {
    AppendBuffer block;
    AppendBuffer other;  // the half of a record that goes second, or nowhere
    block.reserve(BLOCK + 4096);
    // The encoders may read RECORD_READ_AHEAD bytes from a record's start.
    // Records lie in the caller's column, which holds that many after all but
    // those starting near its end; these are copied first.
    char padded[2 * RECORD_READ_AHEAD] = {};
    const char* const columnEnd = m.data != nullptr ? m.data + m.dataOffsets[m.count] : nullptr;
    m.outOffsets[0] = 0;
    std::size_t used = 0;   // bytes copied out
    std::size_t first = 0;  // the block's first record
    for (std::size_t i = 0; i < m.count; ++i) {
        // Checked here rather than all up front, so that a caller continuing
        // into a small buffer does not have the rest checked again each call.
        if (m.dataOffsets[i + 1] < m.dataOffsets[i] || m.dataOffsets[i + 1] > m.dataOffsets[m.count]) {
            done = 0;
            return STAVEWISE_INVALID_ARGUMENT;
        }
        const std::size_t length = static_cast<std::size_t>(m.dataOffsets[i + 1] - m.dataOffsets[i]);
        const char* record = length == 0 ? padded : m.data + m.dataOffsets[i];
        if (length > 0 && static_cast<std::size_t>(columnEnd - record) < RECORD_READ_AHEAD)
            record = std::copy_n(record, length, padded) - length;
        const std::string_view bytes(record, length);
        const unsigned char status = encodeOne<MODE, EXACT>(m, bytes, block, other);
        m.outOffsets[i + 1] = static_cast<int64_t>(used + block.size());
        if (m.recordStatus != nullptr) m.recordStatus[i] = status;
        // Copied out as soon as a record does not fit what is left of out: a
        // caller continuing into a small buffer has no more encoded than it
        // takes.
        if (block.size() >= BLOCK || used + block.size() > m.outSize) {
            if (!copyBlock(m, block, first, i + 1, used, done)) return STAVEWISE_BUFFER_TOO_SMALL;
            block.clear();
            first = i + 1;
        }
    }
    if (!copyBlock(m, block, first, m.count, used, done)) return STAVEWISE_BUFFER_TOO_SMALL;
    return STAVEWISE_OK;
}

}  // namespace
}  // namespace stavewise::api

using namespace stavewise::api;

extern "C" {

const char* stavewise_status_message(stavewise_status status) {
    switch (status) {
        case STAVEWISE_OK:
            return "success";
        case STAVEWISE_UNKNOWN_KEYWORD:
            return "unknown keyword: not one of the keywords, with or without _HRT or _ALL";
        case STAVEWISE_BUFFER_TOO_SMALL:
            return "output buffer too small: the size needed has been stored";
        case STAVEWISE_REJECTED:
            return "the symbol would not carry the data exactly as given";
        case STAVEWISE_INVALID_ARGUMENT:
            return "invalid argument: a null pointer or decreasing offsets";
        case STAVEWISE_OUT_OF_MEMORY:
            return "out of memory";
        case STAVEWISE_NOT_GS1:
            return "the data is not valid GS1";
        case STAVEWISE_GS1_UNAVAILABLE:
            return "the GS1 check, or the keyword, needs libzint, which could not be loaded";
        case STAVEWISE_INVALID_DATA:
            return "the keyword's symbol cannot carry the data, or an option is out of range";
    }
    return "unknown status";
}

stavewise_status stavewise_encode(const char* keyword, const char* data, size_t data_len, const int* options,
                                  size_t option_count, unsigned flags, char* out, size_t out_size, size_t* out_len) {
    return guarded([&]() -> stavewise_status {
        if (out_len == nullptr || !validBytes(out, out_size)) return STAVEWISE_INVALID_ARGUMENT;
        Record r{};
        if (const stavewise_status status = resolve(keyword, data, data_len, options, option_count, r)) return status;
        Encoded encoded;
        if (const stavewise_status status = encodeRecord(r, flags, printsText(r.mode), encoded)) return status;
        *out_len = printedSize(r.mode, encoded.font.size(), encoded.humanReadableText.size());
        if (out_size < *out_len) return STAVEWISE_BUFFER_TOO_SMALL;
        char* end = printTo(out, r.mode, encoded.font, encoded.humanReadableText);
        if (out_size > *out_len) *end = '\0';
        return STAVEWISE_OK;
    });
}

stavewise_status stavewise_encode_parts(const char* keyword, const char* data, size_t data_len, const int* options,
                                        size_t option_count, unsigned flags, char* font, size_t font_size,
                                        size_t* font_len, char* text, size_t text_size, size_t* text_len) {
    return guarded([&]() -> stavewise_status {
        if (font_len == nullptr || text_len == nullptr || !validBytes(font, font_size) || !validBytes(text, text_size))
            return STAVEWISE_INVALID_ARGUMENT;
        Record r{};
        if (const stavewise_status status = resolve(keyword, data, data_len, options, option_count, r)) return status;
        Encoded encoded;
        if (const stavewise_status status = encodeRecord(r, flags, /*withText=*/true, encoded)) return status;
        *font_len = encoded.font.size();
        *text_len = encoded.humanReadableText.size();
        if (font_size < *font_len || text_size < *text_len) return STAVEWISE_BUFFER_TOO_SMALL;
        deliver(encoded.font, font, font_size, font_len);
        return deliver(encoded.humanReadableText, text, text_size, text_len);
    });
}

stavewise_status stavewise_exact_reason(const char* keyword, const char* data, size_t data_len, const int* options,
                                        size_t option_count, char* out, size_t out_size, size_t* out_len) {
    return guarded([&]() -> stavewise_status {
        if (out_len == nullptr || !validBytes(out, out_size)) return STAVEWISE_INVALID_ARGUMENT;
        Record r{};
        if (const stavewise_status status = resolve(keyword, data, data_len, options, option_count, r)) return status;
        const stavewise::exact::Verdict loss = r.row->exact(r.data, r.options.data());
        if (!loss) return deliver({}, out, out_size, out_len);
        const stavewise_status status = deliver(exactReason(*r.row, *loss), out, out_size, out_len);
        return status == STAVEWISE_OK ? STAVEWISE_REJECTED : status;
    });
}

stavewise_status stavewise_check_reason(const char* keyword, const char* data, size_t data_len, const int* options,
                                        size_t option_count, unsigned flags, char* out, size_t out_size,
                                        size_t* out_len) {
    return guarded([&]() -> stavewise_status {
        if (out_len == nullptr || !validBytes(out, out_size)) return STAVEWISE_INVALID_ARGUMENT;
        Record r{};
        if (const stavewise_status status = resolve(keyword, data, data_len, options, option_count, r)) return status;
        std::string reason;
        stavewise_status refusal = STAVEWISE_OK;
        if ((flags & STAVEWISE_EXACT) != 0) {
            if (const stavewise::exact::Verdict loss = r.row->exact(r.data, r.options.data())) {
                reason = exactReason(*r.row, *loss);
                refusal = STAVEWISE_REJECTED;
            }
        }
        const stavewise::gs1check::CheckFunction check = gs1Check(*r.row, flags);
        if (refusal == STAVEWISE_OK && check != nullptr) {
            const stavewise::gs1check::Verdict verdict = check(r.data, r.options.data());
            refusal = gs1Status(verdict);
            if (refusal != STAVEWISE_OK)
                reason.append(r.row->keyword).append(EXACT_SEPARATOR).append(verdict.reason);
        }
        if (refusal == STAVEWISE_OK && r.row->refuse != nullptr) {
            const Refusal own = r.row->refuse(r.data, r.options.data());
            refusal = refusalStatus(own);
            if (refusal != STAVEWISE_OK)
                reason.append(r.row->keyword).append(EXACT_SEPARATOR).append(own.verdict.reason);
        }
        const stavewise_status status = deliver(reason, out, out_size, out_len);
        return status == STAVEWISE_OK ? refusal : status;
    });
}

stavewise_status stavewise_encode_many(const char* keyword, const int* options, size_t option_count, unsigned flags,
                                       const char* data, const int64_t* data_offsets, size_t count, char* out,
                                       size_t out_size, int64_t* out_offsets, unsigned char* record_status,
                                       size_t* done) {
    return guarded([&]() -> stavewise_status {
        if (done == nullptr) return STAVEWISE_INVALID_ARGUMENT;
        *done = 0;
        if (data_offsets == nullptr || out_offsets == nullptr || !validBytes(out, out_size))
            return STAVEWISE_INVALID_ARGUMENT;
        // The column's ends; the records between them are checked as they come.
        if (count > 0 && (data_offsets[0] < 0 || data_offsets[count] < data_offsets[0]))
            return STAVEWISE_INVALID_ARGUMENT;
        const std::size_t columnLength = count > 0 ? static_cast<std::size_t>(data_offsets[count] - data_offsets[0]) : 0;
        // The column as one record, to look the call up and check it.
        Record r{};
        if (const stavewise_status status = resolve(keyword, data, columnLength, options, option_count, r))
            return status;
        const ManyRecords many{r.row->prepare(r.options.data()), data, data_offsets, count, out, out_size,
                               out_offsets, record_status, *r.row, r.options.data(), flags};
        return forModeAndExact(r.mode, (flags & STAVEWISE_EXACT) != 0, [](auto mode, auto isExact) {
            return encodeRecords<mode, isExact>;
        })(many, *done);
    });
}

int stavewise_parse_option(const char* text, size_t text_len) {
    if (text == nullptr) return 0;
    return parseOption(std::string_view(text, text_len));
}

size_t stavewise_keyword_count(void) { return KEYWORD_COUNT; }

const stavewise_keyword_info* stavewise_keyword_at(size_t index) {
    return index < KEYWORD_COUNT ? &KEYWORD_TABLE[index].info : nullptr;
}

const stavewise_keyword_info* stavewise_keyword_find(const char* name, stavewise_mode* mode) {
    if (name == nullptr) return nullptr;
    const std::optional<Selection> selection = findKeyword(name);
    if (!selection) return nullptr;
    if (mode != nullptr) {
        switch (selection->mode) {
            case OutputMode::Plain:
                *mode = STAVEWISE_MODE_PLAIN;
                break;
            case OutputMode::HumanReadable:
                *mode = STAVEWISE_MODE_TEXT;
                break;
            case OutputMode::Both:
                *mode = STAVEWISE_MODE_BOTH;
                break;
        }
    }
    return &selection->row->info;
}

const char* stavewise_version(void) { return STAVEWISE_VERSION_STRING; }

int stavewise_version_number(void) { return STAVEWISE_VERSION_NUMBER; }

}  // extern "C"
