// StartupTable.h: large tables that a build for size makes when it starts.
#pragma once

namespace stavewise {

#ifdef STAVEWISE_TABLES_AT_STARTUP
// The WebAssembly module is downloaded with every page that uses it, so it
// makes its largest tables at start-up, in about a millisecond, instead of
// carrying them; native builds keep them as constants. Calling through a
// function that is not constexpr keeps a table from being made a constant.
template <class Make>
auto madeAtStartup(Make make) {
    return make();
}
#endif

}  // namespace stavewise
