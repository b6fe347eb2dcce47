#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tavones {

// The first byte equal to `value` in [from, end), or `end`. Rows of tile
// marks are mostly one value: memchr passes over them a vector at a time
// where std::find compares byte by byte.
inline const std::uint8_t* FindByte(const std::uint8_t* from, const std::uint8_t* end, std::uint8_t value) {
    if (from >= end) return end;
    const void* found = std::memchr(from, value, static_cast<std::size_t>(end - from));
    return found != nullptr ? static_cast<const std::uint8_t*>(found) : end;
}

}  // namespace tavones
