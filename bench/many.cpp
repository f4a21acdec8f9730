// stavewise_many: stavewise_encode_many over the lines of a file, as a program
// would call it with a column it already holds: the file is read first and
// not timed. Prints the median seconds of RUNS passes and the records per
// second. Usage: stavewise_many KEYWORD FILE RUNS [OPTION...]
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "stavewise/stavewise.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: stavewise_many KEYWORD FILE RUNS [OPTION...]\n");
        return 2;
    }
    const int runs = std::atoi(argv[3]);
    if (runs < 1) {
        std::fprintf(stderr, "stavewise_many: RUNS must be at least 1\n");
        return 2;
    }
    std::ifstream file(argv[2], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "stavewise_many: cannot open %s\n", argv[2]);
        return 1;
    }
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The column: the lines without their line feeds, as Arrow holds strings.
    std::string column;
    std::vector<std::int64_t> offsets{0};
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        column.append(text, at, end - at);
        offsets.push_back(static_cast<std::int64_t>(column.size()));
        at = end + 1;
    }
    const std::size_t count = offsets.size() - 1;
    std::vector<int> options;
    for (int i = 4; i < argc; ++i) options.push_back(stavewise_parse_option(argv[i], std::strlen(argv[i])));
    // One output buffer of a few MiB, reused: the call continues where it
    // filled, as a streaming caller would.
    std::vector<char> out(4 << 20);
    std::vector<std::int64_t> outOffsets(count + 1);
    std::vector<double> seconds;
    std::size_t bytes = 0;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        bytes = 0;
        for (std::size_t from = 0; from < count;) {
            std::size_t done = 0;
            const stavewise_status status =
                stavewise_encode_many(argv[1], options.data(), options.size(), 0, column.data(), offsets.data() + from,
                                      count - from, out.data(), out.size(), outOffsets.data(), nullptr, &done);
            if (status != STAVEWISE_OK && status != STAVEWISE_BUFFER_TOO_SMALL) {
                std::fprintf(stderr, "stavewise_many: %s\n", stavewise_status_message(status));
                return 1;
            }
            bytes += static_cast<std::size_t>(outOffsets[done]);
            from += done;
        }
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(seconds.begin(), seconds.end());
    const double median = seconds[seconds.size() / 2];
    std::printf("%.6f %.3f %zu\n", median, static_cast<double>(count) / median / 1e6, bytes);
    return 0;
}
