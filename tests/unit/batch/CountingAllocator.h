// CountingAllocator.h: the global operator new of the batch test binary counts
// every allocation.
#pragma once

#include <cstddef>

namespace stavewise::test {

// Allocations through operator new since the program started.
std::size_t allocationCount();

}  // namespace stavewise::test
