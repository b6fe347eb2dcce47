#include "gfx/linux/LinuxPageAdvisor.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace tavones {
namespace {

// Linux 5.14; older headers lack the name.
#ifndef MADV_POPULATE_WRITE
constexpr int MADV_POPULATE_WRITE = 23;
#endif

}  // namespace

void LinuxPageAdvisor::AboutToFill(void* start, std::size_t bytes) {
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pageSize <= 0 || start == nullptr) return;
    // Advice covers whole pages inside the buffer only.
    const auto page = static_cast<std::uintptr_t>(pageSize);
    const auto begin = (reinterpret_cast<std::uintptr_t>(start) + page - 1) / page * page;
    const auto end = (reinterpret_cast<std::uintptr_t>(start) + bytes) / page * page;
    if (end <= begin) return;
    void* first = reinterpret_cast<void*>(begin);
    const std::size_t length = end - begin;
    ::madvise(first, length, MADV_HUGEPAGE);
    ::madvise(first, length, MADV_POPULATE_WRITE);
}

}  // namespace tavones
