// PostalExact.h: batch mode's long lines for Intelligent Mail.
// Data the symbol cannot carry as given is refused, never fitted, so --exact
// finds nothing more to reject.
#pragma once

#include <cstddef>
#include <string_view>

#include "common/Filter.h"
#include "common/KeptPrefix.h"

namespace stavewise::postal {

// The longest data (20 + 1 + 11 bytes) and more: a line longer than this is
// refused whatever its rest holds.
inline constexpr std::size_t KEPT_BYTES = 64;

}  // namespace stavewise::postal

namespace stavewise {

class IntelligentMail;
constexpr auto keptPrefixOf(const IntelligentMail*) { return keptPrefix(isAnyByte, postal::KEPT_BYTES); }

}  // namespace stavewise
