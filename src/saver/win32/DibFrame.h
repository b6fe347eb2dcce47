#pragma once

#include <windows.h>

#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/Rect.h"
#include "gfx/win32/DibSection.h"
#include "saver/SceneBlit.h"
#include "saver/SceneMemory.h"

namespace tavones {

// The frame the renderer draws into: a DIB section whose changed rectangles
// are blitted to a window. As scene memory it holds the scene buffer
// itself, and the window is blitted from it.
class DibFrame final : public SceneMemory {
public:
    DibFrame() = default;
    ~DibFrame() override = default;
    DibFrame(const DibFrame&) = delete;
    DibFrame& operator=(const DibFrame&) = delete;

    // Gives the frame `width` x `height` pixels (a new DIB only when the
    // size changes, which drops the frame held). False when the DIB cannot
    // be made; it is empty then.
    bool Resize(int width, int height);
    // The DIB's pixels for the renderer; GDI has finished with them.
    Bitmap& Pixels() { return section_.Pixels(); }
    bool Empty() const { return section_.Empty(); }
    int Width() const { return section_.Width(); }
    int Height() const { return section_.Height(); }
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
    DibSection section_;
    bool holds_ = false;
};

}  // namespace tavones
