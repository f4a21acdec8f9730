// Zint.h: libzint, the one place stavewise reaches it. The library is loaded
// on first use, not linked: a run that never needs it (every 1D keyword
// without --gs1) pays nothing at start-up, and the static release binary
// stays static (glibc's dlopen from a static program needs the same glibc
// at run time, which Debian's libzint2.11 is built against). Only libzint's
// backend is used, never zint's own programs.
//
// Built with STAVEWISE_ZINT_LINKED (the WebAssembly GS1 module), the
// functions are not loaded but compiled in from libzint's source; that build
// carries only GS1 verification (gs1.c), so Symbol::encode answers only GS1-128
// in GS1 mode there. Code that needs libzint's encoders in that build adds
// their files to it and ZBarcode_Encode to Library.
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
