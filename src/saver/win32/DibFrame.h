#pragma once

#include <windows.h>

#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/Rect.h"
#include "saver/SceneBlit.h"
#include "saver/SceneMemory.h"

namespace tavones {

// The frame the renderer draws into: a 32-bit top-down DIB section, held by
// a memory DC so its changed rectangles can be blitted to a window. Our
// 0xAARRGGBB words are the DIB's BGRA bytes as they are. As scene memory
// it holds the scene buffer itself, and the window is blitted from it.
class DibFrame final : public SceneMemory {
public:
    DibFrame() = default;
    ~DibFrame() override;
    DibFrame(const DibFrame&) = delete;
    DibFrame& operator=(const DibFrame&) = delete;

    // Gives the frame `width` x `height` pixels (a new DIB only when the
    // size changes, which drops the frame held). False when the DIB cannot
    // be made; it is empty then.
    bool Resize(int width, int height);
    // The DIB's pixels for the renderer; GDI has finished with them.
    Bitmap& Pixels();
    bool Empty() const { return dc_ == nullptr; }
    int Width() const { return pixels_.Width(); }
    int Height() const { return pixels_.Height(); }
    // Whether it holds a whole frame drawn since it was made.
    bool HoldsFrame() const { return holds_; }
    void SetHoldsFrame(bool holds) { holds_ = holds; }

    // Shows the frame in `dest` of `dc`: only `changed` (frame pixels) when
    // given and the frame fills `dest` one to one, otherwise all of it,
    // stretched to `dest` by nearest pixel.
    void Show(HDC dc, const RECT& dest, const std::vector<Rect>* changed) const;
    // Shows parts of the frame, moved, in `dest` of `dc` one to one: window
    // pixel (x, y) of each blit's Dest is frame pixel (x - Dx, y - Dy).
    void Show(HDC dc, const RECT& dest, const std::vector<SceneBlit>& blits) const;

    std::uint32_t* SceneBuffer(int width, int height) override;

private:
    void Free();

    HDC dc_ = nullptr;
    HBITMAP dib_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    Bitmap pixels_;
    bool holds_ = false;
};

}  // namespace tavones
