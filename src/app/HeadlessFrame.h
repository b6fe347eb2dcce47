#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "app/HeadlessOptions.h"
#include "gfx/Bitmap.h"
#include "pictures/ImageList.h"

namespace tavones {

class FrameRenderer;
class HostSystem;
class MillisecondClock;
class SaverRun;
class SceneRenderer;
class TextRenderer;
struct Settings;

// The picture a headless run leaves: its frames are drawn as the screen of
// --size would show them (scroll shift included), or, with --preview, as the
// preview's half-size scene scaled into a host window of that size; the last
// one is written as a PNG file.
class HeadlessFrame {
public:
    // Problems that do not stop the run (no font: the frame has no text) go
    // to `err`.
    HeadlessFrame(const HeadlessOptions& options, Settings& settings, MillisecondClock& clock, HostSystem& host,
                  std::FILE* err);
    ~HeadlessFrame();
    HeadlessFrame(const HeadlessFrame&) = delete;
    HeadlessFrame& operator=(const HeadlessFrame&) = delete;

    FrameRenderer& Renderer();
    // After SaverRun::InitRun: colours, clock, layout (which sets the run's
    // grid) and the display.
    void Start(SaverRun& run);
    // Writes the last frame drawn; false with a message on `err` on failure.
    bool Write(const std::string& path, std::FILE* err) const;

    const Bitmap& Picture() const { return window_; }

private:
    const HeadlessOptions& options_;
    HostSystem& host_;
    ImageList pictures_;
    std::unique_ptr<TextRenderer> text_;
    std::unique_ptr<SceneRenderer> renderer_;
    Bitmap window_;
};

}  // namespace tavones
