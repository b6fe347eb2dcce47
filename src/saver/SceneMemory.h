#pragma once

#include <cstdint>

namespace tavones {

// Memory for the scene buffer from a platform that can show the buffer's
// pixels in a window straight from there, so a frame is never copied in the
// program on its way to the screen.
class SceneMemory {
public:
    virtual ~SceneMemory() = default;
    // Memory for a scene of `width` x `height` pixels, rows of `width`
    // pixels one after the other, kept until the next call or until this
    // goes; null when there is none to give (the buffer then has its own).
    virtual std::uint32_t* SceneBuffer(int width, int height) = 0;
};

}  // namespace tavones
