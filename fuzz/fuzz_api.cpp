// Fuzz target for the C interface. The input picks a keyword (one of the 63
// forms, or arbitrary bytes), flags, two options, the size of the output
// buffer and the data. Properties:
// - a buffer of any size is never written past (it is allocated exactly, for
//   AddressSanitizer), the needed size is told, and a buffer too small keeps
//   its bytes;
// - the bytes are what the command's dispatcher prints for the same
//   arguments, without the final line feed, and STAVEWISE_EXACT rejects just
//   where --exact does, with the reason --exact prints (data without NUL
//   bytes, which no argument can carry);
// - the parts are the two lines of the _ALL form;
// - the many-records call over the data split at '|' gives what one call per
//   record gives.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "EncoderProperties.h"
#include "api/KeywordTable.h"
#include "cli/Dispatcher.h"
#include "cli/Output.h"
#include "stavewise/stavewise.h"

namespace stavewise::fuzz {
namespace {

struct Result {
    stavewise_status status;
    std::string bytes;
};

Result encodeInto(const std::string& keyword, const std::string& data, const int* options, std::size_t optionCount,
                  unsigned flags, std::size_t size) {
    std::unique_ptr<char[]> out(new char[size + 1]);
    std::memset(out.get(), '#', size);
    std::size_t length = 0;
    const stavewise_status status = stavewise_encode(keyword.c_str(), data.data(), data.size(), options, optionCount,
                                                     flags, size == 0 ? nullptr : out.get(), size, &length);
    if (status == STAVEWISE_BUFFER_TOO_SMALL) {
        require(length > size, "too small means the needed size is larger");
        for (std::size_t i = 0; i < size; ++i) require(out[i] == '#', "a buffer too small keeps its bytes");
    }
    if (status != STAVEWISE_OK) return {status, std::to_string(length)};
    require(length <= size, "a buffer that fits holds the output");
    if (length < size) require(out[length] == '\0', "a NUL follows the output when there is room");
    return {status, std::string(out.get(), length)};
}

// What the dispatcher prints for the arguments, and its status.
struct Printed {
    int status;
    std::string out;
    std::string err;
};

Printed dispatch(bool exact, const std::string& keyword, const std::string& data, const std::vector<std::string>& options) {
    std::vector<std::string> args{"stavewise"};
    if (exact) args.emplace_back("--exact");
    args.push_back(keyword);
    args.push_back(data);
    args.insert(args.end(), options.begin(), options.end());
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    cli::Output out, err;
    const int status = cli::run(static_cast<int>(argv.size()), argv.data(), out, err, -1);
    out.flush();
    err.flush();
    return {status, out.captured(), err.captured()};
}

}  // namespace
}  // namespace stavewise::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace stavewise;
    using namespace stavewise::fuzz;
    FuzzedDataProvider input(bytes, size);
    const unsigned pick = input.ConsumeIntegral<std::uint8_t>();
    const unsigned flags = input.ConsumeBool() ? STAVEWISE_EXACT : 0u;
    const int options[2] = {input.ConsumeIntegralInRange<int>(-2, 3), input.ConsumeIntegralInRange<int>(-2, 3)};
    const std::size_t optionCount = input.ConsumeIntegralInRange<std::size_t>(0, 2);
    const std::size_t outSize = input.ConsumeIntegralInRange<std::size_t>(0, 1200);
    std::string keyword;
    if (pick < 3 * api::KEYWORD_COUNT) {
        keyword = std::string(api::KEYWORD_TABLE[pick / 3].keyword) + (pick % 3 == 1 ? "_HRT" : pick % 3 == 2 ? "_ALL" : "");
    } else {
        keyword = input.ConsumeRandomLengthString(24);
        keyword = keyword.substr(0, keyword.find('\0'));
    }
    const std::string data = input.ConsumeRemainingBytesAsString();

    const Result got = encodeInto(keyword, data, options, optionCount, flags, outSize);
    const stavewise_keyword_info* info = stavewise_keyword_find(keyword.c_str(), nullptr);
    if (info == nullptr) {
        require(got.status == STAVEWISE_UNKNOWN_KEYWORD, "an unknown keyword is told");
        return 0;
    }
    // A two-dimensional symbol is many lines of three-byte glyphs.
    const bool matrix = std::strcmp(info->font_family, "Stavewise Matrix") == 0;
    const std::size_t room = matrix ? (std::size_t{1} << 17) + data.size() : 4096;
    const Result full = encodeInto(keyword, data, options, optionCount, flags, room);
    // The keywords libzint encodes refuse data their symbol cannot carry, with
    // the statuses the command gives as 4, 6 and 5.
    const bool refusal = full.status == STAVEWISE_NOT_GS1 || full.status == STAVEWISE_INVALID_DATA ||
                         full.status == STAVEWISE_GS1_UNAVAILABLE;
    require(full.status == STAVEWISE_OK || full.status == STAVEWISE_REJECTED || (refusal && info->refuses_data),
            "a known keyword encodes or rejects, or refuses where it may");
    if (got.status == STAVEWISE_BUFFER_TOO_SMALL)
        require(got.bytes == std::to_string(full.bytes.size()), "the needed size is the output's");
    else
        require(got.status == full.status && got.bytes == full.bytes, "the size of the buffer changes nothing else");

    // The option arguments the dispatcher would read: the given ones as text,
    // the rest as the defaults.
    std::vector<std::string> optionArgs;
    for (int i = 0; i < info->option_count; ++i)
        optionArgs.push_back(std::to_string(static_cast<std::size_t>(i) < optionCount ? options[i] : info->option_defaults[i]));
    if (data.find('\0') == std::string::npos) {
        const Printed printed = dispatch(flags != 0, keyword, data, optionArgs);
        if (full.status == STAVEWISE_OK) {
            require(printed.status == cli::EXIT_OK, "what the interface encodes the command prints");
            require(printed.out == full.bytes + "\n", "the interface gives the command's bytes", full.bytes);
        } else if (refusal) {
            const int status = full.status == STAVEWISE_NOT_GS1        ? cli::EXIT_NOT_GS1
                               : full.status == STAVEWISE_INVALID_DATA ? cli::EXIT_INVALID_DATA
                                                                       : cli::EXIT_NO_GS1_CHECK;
            require(printed.status == status && printed.out.empty(), "the command refuses where the interface does");
            std::string reason(1024, '\0');
            std::size_t length = 0;
            require(stavewise_check_reason(keyword.c_str(), data.data(), data.size(), options, optionCount, flags,
                                           reason.data(), reason.size(), &length) == full.status,
                    "a refusal has a reason");
            require(printed.err == "stavewise: " + reason.substr(0, length) + "\n", "the reason is the command's",
                    printed.err);
        } else {
            require(printed.status == cli::EXIT_REJECTED, "the interface rejects where --exact does");
            std::string reason(512, '\0');
            std::size_t length = 0;
            require(stavewise_exact_reason(keyword.c_str(), data.data(), data.size(), options, optionCount,
                                           reason.data(), reason.size(), &length) == STAVEWISE_REJECTED,
                    "a rejection has a reason");
            require(printed.err == "stavewise: " + reason.substr(0, length) + "\n", "the reason is --exact's",
                    printed.err);
        }
    }

    // The parts against the _ALL form.
    const std::string all = std::string(info->keyword) + "_ALL";
    const Result both = encodeInto(all, data, options, optionCount, flags, room);
    std::string font(room, '\0'), text(room, '\0');
    std::size_t fontLength = 0, textLength = 0;
    const stavewise_status parts =
        stavewise_encode_parts(keyword.c_str(), data.data(), data.size(), options, optionCount, flags, font.data(),
                               font.size(), &fontLength, text.data(), text.size(), &textLength);
    require(parts == both.status, "the parts are encoded or rejected as the _ALL form");
    if (parts == STAVEWISE_OK)
        require(font.substr(0, fontLength) + "\n" + text.substr(0, textLength) == both.bytes,
                "the parts are the two lines of the _ALL form");

    // Many records: the data split at '|', in a column allocated exactly.
    std::vector<std::int64_t> offsets{0};
    std::string column;
    for (std::size_t at = 0;;) {
        const std::size_t bar = data.find('|', at);
        column += data.substr(at, bar - at);
        offsets.push_back(static_cast<std::int64_t>(column.size()));
        if (bar == std::string::npos) break;
        at = bar + 1;
    }
    const std::size_t count = offsets.size() - 1;
    if (matrix && count > 16) return 0;  // room for their largest outputs would be too much memory
    std::unique_ptr<char[]> exactColumn(new char[column.size()]);
    std::memcpy(exactColumn.get(), column.data(), column.size());
    std::vector<char> out(count * (matrix ? room : 1200) + 1);
    std::vector<std::int64_t> outOffsets(count + 1);
    std::vector<unsigned char> statuses(count);
    std::size_t done = 0;
    require(stavewise_encode_many(keyword.c_str(), options, optionCount, flags, exactColumn.get(), offsets.data(),
                                  count, out.data(), out.size(), outOffsets.data(), statuses.data(),
                                  &done) == STAVEWISE_OK &&
                done == count,
            "many records fit in room for their largest outputs");
    for (std::size_t i = 0; i < count; ++i) {
        const std::string record = column.substr(static_cast<std::size_t>(offsets[i]),
                                                 static_cast<std::size_t>(offsets[i + 1] - offsets[i]));
        const Result one = encodeInto(keyword, record, options, optionCount, flags, room);
        require(statuses[i] == one.status, "a record's status is its single call's", record);
        const std::string many(out.data() + outOffsets[i], static_cast<std::size_t>(outOffsets[i + 1] - outOffsets[i]));
        require(many == (one.status == STAVEWISE_OK ? one.bytes : std::string()),
                "a record's bytes are its single call's", record);
    }
    return 0;
}
