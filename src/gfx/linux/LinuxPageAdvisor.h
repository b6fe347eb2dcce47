#pragma once

#include "gfx/PageAdvisor.h"

namespace tavones {

// Asks the kernel for huge pages where it allows them and takes the rest of
// the pages in one call instead of a fault each. Either may be refused (an
// older kernel, memory shared with the X server); the memory works as before.
class LinuxPageAdvisor final : public PageAdvisor {
public:
    void AboutToFill(void* start, std::size_t bytes) override;
};

}  // namespace tavones
