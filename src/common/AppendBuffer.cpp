/*
 * Moves the buffer to a larger heap block, copying the bytes before the block they may sit in is
 * freed.
 */
#include "common/AppendBuffer.h"

#include <algorithm>

namespace stavewise {

void AppendBuffer::grow(std::size_t more) {
    const std::size_t capacity = std::max(2 * capacity_, size_ + more);
    std::unique_ptr<char[]> bigger(new char[capacity]);
    std::memcpy(bigger.get(), data_, size_);
    heap_ = std::move(bigger);
    data_ = heap_.get();
    capacity_ = capacity;
}

}  // namespace stavewise
