// AppendBuffer.h: the growable byte buffer that the encoders' append() writes
// the font string and the human-readable text to.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace stavewise {

// Unlike std::string it hands out room without filling it first, so writing a
// symbol of bounded size is one capacity check and a pointer bump. Batch mode
// appends every record to one buffer whose capacity stays, so a record costs
// neither an allocation nor a copy; encode() fills two on the stack, which
// hold any short symbol without touching the heap.
class AppendBuffer {
public:
    AppendBuffer() = default;
    // Over the caller's storage of `capacity` bytes, for output whose bound is
    // known but beyond the inline room; past it the buffer still grows.
    AppendBuffer(char* storage, std::size_t capacity) : data_(storage), capacity_(capacity) {}
    AppendBuffer(const AppendBuffer&) = delete;
    AppendBuffer& operator=(const AppendBuffer&) = delete;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const char* data() const { return data_; }
    std::string_view view() const { return {data_, size_}; }
    std::string str() const { return std::string(data_, size_); }
    void clear() { size_ = 0; }
    void reserve(std::size_t capacity) {
        if (capacity > capacity_) grow(capacity - size_);
    }

    // Room for at most `most` bytes at the end, returned as where they go;
    // commit() then keeps what was written, up to its end. Until then the size
    // does not change.
    char* extend(std::size_t most) {
        if (capacity_ - size_ < most) grow(most);
        return data_ + size_;
    }
    void commit(const char* end) { size_ = static_cast<std::size_t>(end - data_); }

    AppendBuffer& append(const char* bytes, std::size_t count) {
        if (count > 0) commit(static_cast<char*>(std::memcpy(extend(count), bytes, count)) + count);
        return *this;
    }
    AppendBuffer& append(std::string_view bytes) { return append(bytes.data(), bytes.size()); }
    void push_back(char c) { *extend(1) = c, ++size_; }

private:
    // Room for `more` bytes after the size, keeping what is there.
    void grow(std::size_t more);

    static constexpr std::size_t LOCAL_CAPACITY = 64;
    char local_[LOCAL_CAPACITY];
    std::unique_ptr<char[]> heap_;
    char* data_ = local_;
    std::size_t size_ = 0;
    std::size_t capacity_ = LOCAL_CAPACITY;
};

// The encode() of every encoder class: its append() into two buffers, the
// text kept in the object, the font string returned.
template <class Encoder>
std::string encodeThroughAppend(const Encoder& encoder, std::string_view data, std::string& humanReadableText) {
    AppendBuffer font;
    AppendBuffer text;
    encoder.append(data, font, text);
    humanReadableText = text.str();
    return font.str();
}

}  // namespace stavewise
