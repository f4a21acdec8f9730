// AppendBuffer.h: writing a symbol of bounded size at the end of a string in
// one step, for the encoders' append entry points.
#pragma once

#include <cstddef>
#include <string>

namespace stavewise {

// Makes room for at most `most` bytes at the end of out and returns where they
// go; trimTo then cuts out to the end of what was written. In batch mode out is
// the output buffer itself, whose capacity stays, so a symbol written this way
// costs neither an allocation nor a copy.
inline char* extend(std::string& out, std::size_t most) {
    const std::size_t used = out.size();
    out.resize(used + most);
    return out.data() + used;
}

inline void trimTo(std::string& out, const char* end) { out.resize(static_cast<std::size_t>(end - out.data())); }

}  // namespace stavewise
