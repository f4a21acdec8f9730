// A build without libzint (no zint.h, or the WebAssembly module for the 1D
// keywords, which stays small): the GS1 check is there and says it cannot run.
#if defined(STAVEWISE_NO_LIBZINT)

#include "gs1check/Gs1Check.h"
#include "zint/Zint.h"

namespace stavewise::gs1check {

namespace {
Verdict unavailable(std::string_view, const int* = nullptr) {
    return {Verdict::State::Unavailable, std::string(UNAVAILABLE_PREFIX) + "this build of stavewise has none"};
}
}  // namespace

Verdict checkUccean(std::string_view data, const int* options) { return unavailable(data, options); }
Verdict checkDataBar14(std::string_view data, const int* options) { return unavailable(data, options); }
Verdict checkItf14(std::string_view data, const int* options) { return unavailable(data, options); }
Verdict checkEan13(std::string_view data, const int* options) { return unavailable(data, options); }
Verdict checkEan8(std::string_view data, const int* options) { return unavailable(data, options); }
Verdict checkUpca(std::string_view data, const int* options) { return unavailable(data, options); }
Verdict checkUpce(std::string_view data, const int* options) { return unavailable(data, options); }
Verdict checkElementStrings(std::string_view bracketed) { return unavailable(bracketed); }
Verdict checkUnbracketed(std::string_view data) { return unavailable(data); }

}  // namespace stavewise::gs1check

namespace stavewise::zint {
const Library* library(std::string* error) {
    if (error != nullptr) *error = "this build of stavewise has none";
    return nullptr;
}
std::string version() { return {}; }
}  // namespace stavewise::zint

#endif  // STAVEWISE_NO_LIBZINT
