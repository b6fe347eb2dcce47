#pragma once

#include <cstddef>

namespace tavones {

// A frame-sized buffer is written whole right after it is made, and taking
// its memory a page at a time costs more than drawing it (thousands of page
// faults). A platform that can hand the memory over in fewer, larger steps
// says so here; without one the memory comes as it comes.
class PageAdvisor {
public:
    virtual ~PageAdvisor() = default;
    // The `bytes` at `start` are about to be written whole.
    virtual void AboutToFill(void* start, std::size_t bytes) = 0;
};

}  // namespace tavones
