#include "zint/Zint.h"

// Built without libzint, NoLibzint.cpp stands in for this file.
#if !defined(STAVEWISE_NO_LIBZINT)

#include <cstring>
#include <zint.h>

#if defined(STAVEWISE_ZINT_LINKED)
// Built together with libzint's backend (the WebAssembly zint module, which
// compiles the encoders stavewise uses from libzint's source): its functions
// are called directly, as linked.
#else
#include <dlfcn.h>
#endif

namespace stavewise::zint {

// The functions stavewise calls, found once.
class Library {
public:
    zint_symbol* (*create)();
    void (*destroy)(zint_symbol*);
    void (*clear)(zint_symbol*);
    int (*encode)(zint_symbol*, const unsigned char*, int);
    int (*version)();
};

namespace {

struct Loaded {
    Library library{};
    bool found = false;
    std::string error;
};

Loaded load() {
    Loaded loaded;
#if defined(STAVEWISE_ZINT_LINKED)
    loaded.library = {ZBarcode_Create, ZBarcode_Delete, ZBarcode_Clear, ZBarcode_Encode, ZBarcode_Version};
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
    find("ZBarcode_Clear", loaded.library.clear);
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

void Symbol::reset(int symbology, int inputMode) {
    if (symbol_ == nullptr) return;
    library_.clear(symbol_);
    symbol_->symbology = symbology;
    symbol_->input_mode = inputMode;
    symbol_->height = 0.0f;
    symbol_->option_1 = -1;
    symbol_->option_2 = 0;
    symbol_->option_3 = 0;
    symbol_->eci = 0;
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
