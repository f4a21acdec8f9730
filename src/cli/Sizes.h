// Sizes.h: --sizes DPI, the point sizes at which one module of each font is a
// whole number of printer dots. A label printer prints a module of any other
// width as bars one dot wider or narrower than their neighbours.
#pragma once

#include <optional>
#include <string_view>

#include "cli/Output.h"

namespace stavewise::cli {

// The resolution a user gave: decimal digits only, 1 to MAX_DPI.
inline constexpr int MAX_DPI = 10000;
std::optional<int> parseDpi(std::string_view text);

// For every font of the keyword table (fonts that share a module-to-em ratio
// together), each whole number of dots per module up to an X of MAX_X_MM:
// the point size, the dots per module and the X-dimension in mm and mil.
inline constexpr double MAX_X_MM = 1.27;
void printSizes(Output& out, int dpi);

}  // namespace stavewise::cli
