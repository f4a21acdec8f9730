// Zint.h: libzint, the one place stavewise reaches it. The library is loaded
// on first use, not linked: a run that never needs it (every 1D keyword
// without --gs1) pays nothing at start-up, and the static release binary
// stays static (glibc's dlopen from a static program needs the same glibc
// at run time, which Debian's libzint2.11 is built against). Only libzint's
// backend is used, never zint's own programs.
//
// Built with STAVEWISE_ZINT_LINKED (the WebAssembly zint module), the
// functions are not loaded but compiled in from libzint's source. That build
// carries the encoders of the symbologies stavewise sets (and the 2D ones it
// is to set), not all of libzint's: a symbology outside them is refused with
// libzint's "Error 000" (bindings/web/wasm/zint-absent.c).
#pragma once

#include <string>
#include <string_view>

struct zint_symbol;

namespace stavewise::zint {

// The file loaded: the soname of the libzint stavewise is built against.
inline constexpr const char* LIBRARY_FILE = "libzint.so.2.11";

class Library;

// The process's libzint, loaded once (thread-safe); null when it cannot be
// had, and then why in *error when error is not null.
const Library* library(std::string* error = nullptr);

// One libzint symbol, made by the library and freed with it.
class Symbol {
public:
    Symbol(const Library& library, int symbology, int inputMode);
    ~Symbol();
    Symbol(const Symbol&) = delete;
    Symbol& operator=(const Symbol&) = delete;

    // As if made anew for symbology and inputMode: what the last encoding
    // left is cleared (ZBarcode_Clear) and the settings an encoder passes
    // back are set to libzint's defaults. libzint's own front end does this
    // between a batch's records rather than make each a symbol, a block of
    // some 30 KiB allocated and cleared.
    void reset(int symbology, int inputMode);
    // ZBarcode_Encode: 0, or one of libzint's warnings (below ZINT_ERROR) or
    // errors, with errorText() saying what.
    int encode(std::string_view data);
    // libzint's message, as "Error 259: Invalid data length for AI (01)".
    std::string_view errorText() const;
    // The symbol itself, for what this class does not wrap.
    zint_symbol* raw() { return symbol_; }

private:
    const Library& library_;
    zint_symbol* symbol_;
};

// libzint's version as "2.11.1", or empty when it cannot be loaded.
std::string version();

}  // namespace stavewise::zint
