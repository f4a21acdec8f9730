#include "zint/Modules.h"

#include "zint/Zint.h"

#if defined(STAVEWISE_NO_LIBZINT)

// Without libzint no symbol can be encoded.
namespace stavewise::zint {

const Encoding& encodeModules(int, int, int, std::string_view) {
    static const Encoding unavailable = [] {
        Encoding encoding;
        library(&encoding.reason);
        encoding.state = Encoding::State::Unavailable;
        return encoding;
    }();
    return unavailable;
}

}  // namespace stavewise::zint

#else

#include <memory>
#include <zint.h>

namespace stavewise::zint {

namespace {

struct Kept {
    int symbology = -1;
    int inputMode = 0;
    int option2 = 0;
    std::string data;
    Encoding encoding;
    // One symbol for the thread's encodings, reset for each.
    std::unique_ptr<Symbol> symbol;
};

void encodeInto(Kept& kept, int symbology, int inputMode, int option2, std::string_view data);

}  // namespace

const Encoding& encodeModules(int symbology, int inputMode, int option2, std::string_view data) {
    // Loaded before the kept symbol is first made, so that the library
    // outlives it.
    library();
#if defined(STAVEWISE_ZINT_LINKED)
    // The WebAssembly module has one thread, and no thread_local destructors.
    static Kept kept;
#else
    thread_local Kept kept;
#endif
    if (kept.symbology == symbology && kept.inputMode == inputMode && kept.option2 == option2 && kept.data == data)
        return kept.encoding;
    kept.symbology = -1;  // until the encoding below is whole
    encodeInto(kept, symbology, inputMode, option2, data);
    kept.data.assign(data);
    kept.symbology = symbology;
    kept.inputMode = inputMode;
    kept.option2 = option2;
    return kept.encoding;
}

namespace {

void encodeInto(Kept& kept, int symbology, int inputMode, int option2, std::string_view data) {
    Encoding& encoding = kept.encoding;
    encoding.state = Encoding::State::Encoded;
    encoding.reason.clear();
    encoding.modules.width = 0;
    const Library* lib = library(&encoding.reason);
    if (lib == nullptr) {
        encoding.state = Encoding::State::Unavailable;
        encoding.modules.rows.clear();
        return;
    }
    encoding.reason.clear();
    if (kept.symbol == nullptr) kept.symbol = std::make_unique<Symbol>(*lib, symbology, inputMode);
    Symbol& symbol = *kept.symbol;
    symbol.reset(symbology, inputMode);
    if (symbol.raw() != nullptr) symbol.raw()->option_2 = option2;
    if (symbol.encode(data) != 0) {
        encoding.state = Encoding::State::Refused;
        encoding.reason = std::string(symbol.errorText());
        encoding.modules.rows.clear();
        return;
    }
    const zint_symbol& s = *symbol.raw();
    static_assert(sizeof s.encoded_data[0] * 8 == MOST_COLUMNS);
    encoding.modules.width = s.width;
    const std::size_t width = static_cast<std::size_t>(s.width);
    // The rows keep their capacity from one record to the next.
    encoding.modules.rows.resize(static_cast<std::size_t>(s.rows));
    for (int r = 0; r < s.rows; ++r) {
        std::string& row = encoding.modules.rows[static_cast<std::size_t>(r)];
        // Whole bytes, then cut to the width.
        row.resize((width + 7) / 8 * 8);
        // libzint packs eight modules to a byte, the first in the lowest bit.
        for (std::size_t b = 0; b < row.size() / 8; ++b) {
            const unsigned byte = s.encoded_data[r][b];
            for (unsigned bit = 0; bit < 8; ++bit) row[8 * b + bit] = static_cast<char>((byte >> bit) & 1u);
        }
        row.resize(width);
    }
}

}  // namespace

}  // namespace stavewise::zint

#endif
