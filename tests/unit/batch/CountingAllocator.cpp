// The replacements live in a file of their own, so the compiler never sees a
// new and its delete inlined together (and never warns that malloc and free
// pair with operator new).
#include "CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> allocations{0};
}  // namespace

// The array and sized forms of the library forward to these two.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace stavewise::test {

std::size_t allocationCount() { return allocations; }

}  // namespace stavewise::test
