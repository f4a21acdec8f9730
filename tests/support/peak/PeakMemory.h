// PeakMemory.h: what peak_memory writes after the command's own standard error.
#pragma once

namespace stavewise::test {

inline constexpr const char* PEAK_PREFIX = "peak resident KiB: ";

}  // namespace stavewise::test
