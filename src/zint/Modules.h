// Modules.h: a symbol's module rows as libzint draws them, for the keywords
// whose bars libzint encodes and stavewise sets in its fonts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace stavewise::zint {

// The widest symbol libzint makes, in modules.
inline constexpr std::size_t MOST_COLUMNS = 144 * 8;

// Each row holds one byte per module, 1 for dark and 0 for light; every row is
// the symbol's width long.
struct ModuleRows {
    std::vector<std::string> rows;
    int width = 0;
};

// The start of the reason a keyword libzint encodes gives without it.
inline constexpr std::string_view NEEDS_LIBZINT = "this keyword needs libzint: ";

struct Encoding {
    enum class State { Encoded, Refused, Unavailable };
    State state = State::Encoded;
    // Refused: libzint's message; Unavailable: why libzint could not be loaded.
    std::string reason;
    ModuleRows modules;
};

// Encodes data as libzint's symbology (BARCODE_*) with its input mode and
// option_2 (0 leaves libzint's default). A warning counts as a refusal: the
// symbol would not be what the standard asks for. Every caller refuses a
// record before it encodes it, so the thread's last encoding is kept and
// given again for the same arguments: the reference holds until the thread's
// next call.
const Encoding& encodeModules(int symbology, int inputMode, int option2, std::string_view data);

}  // namespace stavewise::zint
