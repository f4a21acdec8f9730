#include "zint/Zint.h"

// Built without libzint, NoLibzint.cpp stands in for this file.
#if !defined(STAVEWISE_NO_LIBZINT)

#include <cstring>
#include <zint.h>

#if defined(STAVEWISE_ZINT_LINKED)
// Built together with the part of libzint's backend that holds GS1's rules
// (gs1.c and common.c, for the WebAssembly GS1 module): its verification is
// called as libzint's GS1-128 encoder calls it, with no encoder around it.
#include <cstdlib>
#include <zintconfig.h>
extern "C" int gs1_verify(zint_symbol* symbol, const unsigned char source[], int length, unsigned char reduced[]);
#else
#include <dlfcn.h>
#endif

namespace stavewise::zint {

// The functions stavewise calls, found once.
class Library {
public:
    zint_symbol* (*create)();
    void (*destroy)(zint_symbol*);
    int (*encode)(zint_symbol*, const unsigned char*, int);
    int (*version)();
};

namespace {

#if defined(STAVEWISE_ZINT_LINKED)
zint_symbol* createSymbol() { return static_cast<zint_symbol*>(std::calloc(1, sizeof(zint_symbol))); }
void deleteSymbol(zint_symbol* symbol) { std::free(symbol); }

// What ZBarcode_Encode gives for GS1-128 data: the verification's verdict,
// its message tagged "Error " or "Warning " as libzint tags it.
int verifyGs1(zint_symbol* symbol, const unsigned char* source, int length) {
    if (symbol->symbology != BARCODE_GS1_128 || (symbol->input_mode & 0x07) != GS1_MODE) {
        std::strcpy(symbol->errtxt, "Error 000: only the GS1 verification is built in");
        return ZINT_ERROR_INVALID_OPTION;
    }
    std::string reduced(static_cast<std::size_t>(length) + 1, '\0');
    symbol->errtxt[0] = '\0';
    const int status = gs1_verify(symbol, source, length, reinterpret_cast<unsigned char*>(reduced.data()));
    if (status != 0) {
        const std::string message = std::string(status >= ZINT_ERROR ? "Error " : "Warning ") + symbol->errtxt;
        std::strncpy(symbol->errtxt, message.c_str(), sizeof symbol->errtxt - 1);
        symbol->errtxt[sizeof symbol->errtxt - 1] = '\0';
    }
    return status;
}

int builtInVersion() { return ZINT_VERSION_MAJOR * 10000 + ZINT_VERSION_MINOR * 100 + ZINT_VERSION_RELEASE; }
#endif

struct Loaded {
    Library library{};
    bool found = false;
    std::string error;
};

Loaded load() {
    Loaded loaded;
#if defined(STAVEWISE_ZINT_LINKED)
    loaded.library = {createSymbol, deleteSymbol, verifyGs1, builtInVersion};
    loaded.found = true;
#else
    // Never closed: the process keeps it until it exits, like a linked library.
    void* handle = dlopen(LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = dlerror();
        loaded.error = why != nullptr ? why : LIBRARY_FILE;
        return loaded;
    }
    const auto find = [&](const char* name, auto& function) {
        void* symbol = dlsym(handle, name);
        // POSIX gives data and function pointers the same representation.
        static_assert(sizeof symbol == sizeof function);
        std::memcpy(&function, &symbol, sizeof function);
        if (symbol == nullptr && loaded.error.empty()) loaded.error = std::string(LIBRARY_FILE) + " has no " + name;
    };
    find("ZBarcode_Create", loaded.library.create);
    find("ZBarcode_Delete", loaded.library.destroy);
    find("ZBarcode_Encode", loaded.library.encode);
    find("ZBarcode_Version", loaded.library.version);
    loaded.found = loaded.error.empty();
#endif
    return loaded;
}

}  // namespace

const Library* library(std::string* error) {
    static const Loaded loaded = load();
    if (!loaded.found && error != nullptr) *error = loaded.error;
    return loaded.found ? &loaded.library : nullptr;
}

Symbol::Symbol(const Library& lib, int symbology, int inputMode) : library_(lib), symbol_(lib.create()) {
    if (symbol_ == nullptr) return;
    symbol_->symbology = symbology;
    symbol_->input_mode = inputMode;
}

Symbol::~Symbol() {
    if (symbol_ != nullptr) library_.destroy(symbol_);
}

int Symbol::encode(std::string_view data) {
    if (symbol_ == nullptr) return ZINT_ERROR_MEMORY;
    return library_.encode(symbol_, reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
}

std::string_view Symbol::errorText() const {
    if (symbol_ == nullptr) return "out of memory";
    return std::string_view(symbol_->errtxt, strnlen(symbol_->errtxt, sizeof symbol_->errtxt));
}

std::string version() {
    const Library* lib = library();
    if (lib == nullptr) return {};
    // MAJOR * 10000 + MINOR * 100 + RELEASE for a release of zint.
    const int v = lib->version();
    return std::to_string(v / 10000) + "." + std::to_string(v / 100 % 100) + "." + std::to_string(v % 100);
}

}  // namespace stavewise::zint

#endif  // !STAVEWISE_NO_LIBZINT
