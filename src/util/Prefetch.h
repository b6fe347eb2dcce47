#pragma once

#include <cstddef>

namespace tavones {

// Asks for the memory at `address` ahead of its use: a hint that changes no
// result, so compilers without one simply skip it.
inline void PrefetchForRead(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#else
    (void)address;
#endif
}

// Asks for the `bytes` bytes at `address` ahead of reading them.
inline void PrefetchForRead(const void* address, std::size_t bytes) {
#if defined(__GNUC__) || defined(__clang__)
    // Cache lines are 64 bytes on the machines that matter; a wrong guess
    // only makes the hint less useful.
    constexpr std::size_t Line = 64;
    const char* p = static_cast<const char*>(address);
    for (std::size_t offset = 0; offset < bytes; offset += Line) __builtin_prefetch(p + offset);
    if (bytes > 0) __builtin_prefetch(p + bytes - 1);
#else
    (void)address;
    (void)bytes;
#endif
}

// Asks for the `bytes` bytes at `address` ahead of writing them.
inline void PrefetchForWrite(const void* address, std::size_t bytes) {
#if defined(__GNUC__) || defined(__clang__)
    constexpr std::size_t Line = 64;
    const char* p = static_cast<const char*>(address);
    for (std::size_t offset = 0; offset < bytes; offset += Line) __builtin_prefetch(p + offset, 1);
    if (bytes > 0) __builtin_prefetch(p + bytes - 1, 1);
#else
    (void)address;
    (void)bytes;
#endif
}

}  // namespace tavones
