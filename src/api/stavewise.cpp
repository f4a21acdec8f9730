// The C interface: each call looks its row up in the keyword table and runs it
// exactly as the command does, so every binding prints the command's bytes.
#include "stavewise/stavewise.h"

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

const Selection* select(const char* keyword, Selection& found) {
    if (keyword == nullptr) return nullptr;
    const std::optional<Selection> selection = findKeyword(keyword);
    if (!selection) return nullptr;
    found = *selection;
    return &found;
}

bool validBytes(const char* bytes, std::size_t length) { return bytes != nullptr || length == 0; }

// Stores the length, and the bytes with a NUL after them when there is room.
stavewise_status deliver(std::string_view bytes, char* out, std::size_t outSize, std::size_t* outLen) {
    *outLen = bytes.size();
    if (outSize < bytes.size()) return STAVEWISE_BUFFER_TOO_SMALL;
    if (!bytes.empty()) std::memcpy(out, bytes.data(), bytes.size());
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
    if (mode != OutputMode::HumanReadable) out = static_cast<char*>(std::memcpy(out, font.data(), font.size())) + font.size();
    if (mode == OutputMode::Both) *out++ = '\n';
    if (mode != OutputMode::Plain) out = static_cast<char*>(std::memcpy(out, text.data(), text.size())) + text.size();
    return out;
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
            return "unknown keyword: not one of the 21, with or without _HRT or _ALL";
        case STAVEWISE_BUFFER_TOO_SMALL:
            return "output buffer too small: the size needed has been stored";
        case STAVEWISE_REJECTED:
            return "the symbol would not carry the data exactly as given";
        case STAVEWISE_INVALID_ARGUMENT:
            return "invalid argument: a null pointer or decreasing offsets";
        case STAVEWISE_OUT_OF_MEMORY:
            return "out of memory";
    }
    return "unknown status";
}

stavewise_status stavewise_encode(const char* keyword, const char* data, size_t data_len, const int* options,
                                  size_t option_count, unsigned flags, char* out, size_t out_size, size_t* out_len) {
    return guarded([&]() -> stavewise_status {
        if (out_len == nullptr || !validBytes(data, data_len) || !validBytes(out, out_size) ||
            !validBytes(reinterpret_cast<const char*>(options), option_count))
            return STAVEWISE_INVALID_ARGUMENT;
        Selection selection{};
        if (select(keyword, selection) == nullptr) return STAVEWISE_UNKNOWN_KEYWORD;
        const KeywordRow& row = *selection.row;
        const std::array<int, 2> given = fillOptions(row, options, option_count);
        const std::string_view bytes(data_len == 0 ? "" : data, data_len);
        if ((flags & STAVEWISE_EXACT) != 0 && row.exact(bytes, given.data())) return STAVEWISE_REJECTED;
        const Encoded encoded = row.encode(std::string(bytes), given.data(), printsText(selection.mode));
        *out_len = printedSize(selection.mode, encoded.font.size(), encoded.humanReadableText.size());
        if (out_size < *out_len) return STAVEWISE_BUFFER_TOO_SMALL;
        char* end = printTo(out, selection.mode, encoded.font, encoded.humanReadableText);
        if (out_size > *out_len) *end = '\0';
        return STAVEWISE_OK;
    });
}

stavewise_status stavewise_encode_parts(const char* keyword, const char* data, size_t data_len, const int* options,
                                        size_t option_count, unsigned flags, char* font, size_t font_size,
                                        size_t* font_len, char* text, size_t text_size, size_t* text_len) {
    return guarded([&]() -> stavewise_status {
        if (font_len == nullptr || text_len == nullptr || !validBytes(data, data_len) ||
            !validBytes(font, font_size) || !validBytes(text, text_size) ||
            !validBytes(reinterpret_cast<const char*>(options), option_count))
            return STAVEWISE_INVALID_ARGUMENT;
        Selection selection{};
        if (select(keyword, selection) == nullptr) return STAVEWISE_UNKNOWN_KEYWORD;
        const KeywordRow& row = *selection.row;
        const std::array<int, 2> given = fillOptions(row, options, option_count);
        const std::string_view bytes(data_len == 0 ? "" : data, data_len);
        if ((flags & STAVEWISE_EXACT) != 0 && row.exact(bytes, given.data())) return STAVEWISE_REJECTED;
        const Encoded encoded = row.encode(std::string(bytes), given.data(), /*withText=*/true);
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
        if (out_len == nullptr || !validBytes(data, data_len) || !validBytes(out, out_size) ||
            !validBytes(reinterpret_cast<const char*>(options), option_count))
            return STAVEWISE_INVALID_ARGUMENT;
        Selection selection{};
        if (select(keyword, selection) == nullptr) return STAVEWISE_UNKNOWN_KEYWORD;
        const KeywordRow& row = *selection.row;
        const std::array<int, 2> given = fillOptions(row, options, option_count);
        const stavewise::exact::Verdict loss = row.exact(std::string_view(data_len == 0 ? "" : data, data_len), given.data());
        if (!loss) return deliver({}, out, out_size, out_len);
        const stavewise_status status = deliver(exactReason(row, *loss), out, out_size, out_len);
        return status == STAVEWISE_OK ? STAVEWISE_REJECTED : status;
    });
}

stavewise_status stavewise_encode_many(const char* keyword, const int* options, size_t option_count, unsigned flags,
                                       const char* data, const int64_t* data_offsets, size_t count, char* out,
                                       size_t out_size, int64_t* out_offsets, unsigned char* record_status,
                                       size_t* done) {
    return guarded([&]() -> stavewise_status {
        if (done == nullptr) return STAVEWISE_INVALID_ARGUMENT;
        *done = 0;
        if (data_offsets == nullptr || out_offsets == nullptr || !validBytes(out, out_size) ||
            !validBytes(reinterpret_cast<const char*>(options), option_count))
            return STAVEWISE_INVALID_ARGUMENT;
        for (size_t i = 0; i < count; ++i)
            if (data_offsets[i] < 0 || data_offsets[i + 1] < data_offsets[i]) return STAVEWISE_INVALID_ARGUMENT;
        if (data == nullptr && count > 0 && data_offsets[count] > data_offsets[0]) return STAVEWISE_INVALID_ARGUMENT;
        Selection selection{};
        if (select(keyword, selection) == nullptr) return STAVEWISE_UNKNOWN_KEYWORD;
        const KeywordRow& row = *selection.row;
        const OutputMode mode = selection.mode;
        const std::array<int, 2> given = fillOptions(row, options, option_count);
        const bool exact = (flags & STAVEWISE_EXACT) != 0;

        const RecordEncoder encoder = row.prepare(given.data());
        // Built once per call; their capacity stays, so records after the
        // first few allocate nothing.
        stavewise::AppendBuffer font;
        stavewise::AppendBuffer text;
        // The encoders may read RECORD_READ_AHEAD bytes from a record's start.
        // Records lie in the caller's column, which holds that many after all
        // but those starting near its end; these are copied first.
        char padded[2 * RECORD_READ_AHEAD] = {};
        const char* const columnEnd = count > 0 ? data + data_offsets[count] : data;
        const bool withText = printsText(mode);
        out_offsets[0] = 0;
        std::size_t used = 0;
        for (size_t i = 0; i < count; ++i) {
            const std::size_t length = static_cast<std::size_t>(data_offsets[i + 1] - data_offsets[i]);
            const char* record = length == 0 ? padded : data + data_offsets[i];
            if (length > 0 && static_cast<std::size_t>(columnEnd - record) < RECORD_READ_AHEAD)
                record = static_cast<const char*>(std::memcpy(padded, record, length));
            const std::string_view bytes(record, length);
            unsigned char status = STAVEWISE_OK;
            std::size_t size = 0;
            if (exact && row.exact(bytes, given.data())) {
                status = STAVEWISE_REJECTED;
            } else {
                font.clear();
                text.clear();
                encoder.append(bytes, font, text, withText);
                size = printedSize(mode, font.size(), text.size());
                if (out_size - used < size) return STAVEWISE_BUFFER_TOO_SMALL;
                printTo(out + used, mode, font.view(), text.view());
            }
            used += size;
            out_offsets[i + 1] = static_cast<int64_t>(used);
            if (record_status != nullptr) record_status[i] = status;
            *done = i + 1;
        }
        return STAVEWISE_OK;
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
