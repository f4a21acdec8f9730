// DataBarRowsExact.h: batch mode's long lines for DataBar
// Expanded, Expanded Stacked and Limited. Data these symbols cannot carry as
// given is refused, never fitted (--exact finds nothing more to reject).
#pragma once

#include <cstddef>
#include <string_view>

#include "common/Filter.h"
#include "common/KeptPrefix.h"

namespace stavewise::databar {

// Longer than the longest element strings Expanded carries (74 digits and
// their brackets): a line longer than this is refused whatever its rest holds.
inline constexpr std::size_t KEPT_BYTES = 256;

}  // namespace stavewise::databar

namespace stavewise {

class GS1DatabarExpanded;
class GS1DatabarExpandedStacked;
class GS1DatabarLimited;
constexpr auto keptPrefixOf(const GS1DatabarExpanded*) { return keptPrefix(isAnyByte, databar::KEPT_BYTES); }
constexpr auto keptPrefixOf(const GS1DatabarExpandedStacked*) {
    return keptPrefix(isAnyByte, databar::KEPT_BYTES);
}
constexpr auto keptPrefixOf(const GS1DatabarLimited*) { return keptPrefix(isAnyByte, databar::KEPT_BYTES); }

}  // namespace stavewise
