#pragma once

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

}  // namespace tavones
