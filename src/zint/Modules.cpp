#include "zint/Modules.h"

#include "zint/Zint.h"

#if defined(STAVEWISE_NO_LIBZINT)

namespace stavewise::zint {

Encoding encodeModules(int, int, int, std::string_view) {
    Encoding encoding;
    library(&encoding.reason);
    encoding.state = Encoding::State::Unavailable;
    return encoding;
}

}  // namespace stavewise::zint

#else

#include <zint.h>

namespace stavewise::zint {

Encoding encodeModules(int symbology, int inputMode, int option2, std::string_view data) {
    Encoding encoding;
    const Library* lib = library(&encoding.reason);
    if (lib == nullptr) {
        encoding.state = Encoding::State::Unavailable;
        return encoding;
    }
    encoding.reason.clear();
    Symbol symbol(*lib, symbology, inputMode);
    if (symbol.raw() != nullptr) symbol.raw()->option_2 = option2;
    if (symbol.encode(data) != 0) {
        encoding.state = Encoding::State::Refused;
        encoding.reason = std::string(symbol.errorText());
        return encoding;
    }
    const zint_symbol& s = *symbol.raw();
    encoding.modules.width = s.width;
    encoding.modules.rows.reserve(static_cast<std::size_t>(s.rows));
    for (int r = 0; r < s.rows; ++r) {
        std::string row(static_cast<std::size_t>(s.width), '\0');
        // libzint packs eight modules to a byte, the first in the lowest bit.
        for (int c = 0; c < s.width; ++c) row[static_cast<std::size_t>(c)] = static_cast<char>((s.encoded_data[r][c >> 3] >> (c & 7)) & 1);
        encoding.modules.rows.push_back(std::move(row));
    }
    return encoding;
}

}  // namespace stavewise::zint

#endif
