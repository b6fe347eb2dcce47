#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "pictures/ImageList.h"
#include "saver/FrameRenderer.h"
#include "saver/SaverPlacement.h"
#include "saver/SaverRun.h"
#include "saver/SceneRenderer.h"
#include "saver/SteadyMillisecondClock.h"
#include "saver/win32/DibFrame.h"

namespace tavones {

class FontSource;
class PasswordGate;
class TextRenderer;
class TimeOfDaySource;
struct Settings;

// The saver window on Windows: a thin Win32 shell around the run loop
// (SaverRun) and the scene renderer, as the Linux build's window is around
// Qt. It owns the window frames are shown in, the step timer and the input
// rules; everything else is the core's.
class Win32SaverWindow : private FrameRenderer {
public:
    struct Config {
        // FullScreen or Preview; the other placements have no Windows form.
        SaverPlacement Placement = SaverPlacement::FullScreen;
        HWND Parent = nullptr;              // the preview's host window
        std::optional<std::uint64_t> Seed;  // none: seeded from the clock
        bool ShowFrameRate = false;         // --fps
        std::string ProgramName;            // begins its messages on stderr
        // The run's clock; none: the steady clock. It outlives the window.
        MillisecondClock* Clock = nullptr;
    };
    // How the message loop ended.
    enum class Ending { Closed, HostWindowGone };

    // `settings`, `gate` (may be null: every close request is granted) and
    // the clock of the run statistics must outlive the window.
    Win32SaverWindow(Settings& settings, PasswordGate* gate, const Config& config, FontSource& fonts,
                     TimeOfDaySource& localTime);
    ~Win32SaverWindow() override;
    Win32SaverWindow(const Win32SaverWindow&) = delete;
    Win32SaverWindow& operator=(const Win32SaverWindow&) = delete;

    // CreateObjects, InitRun, StartDisplay. False when there is nowhere to
    // draw (a preview host that is not a window): it then did nothing.
    bool FormCreate();
    // Dispatches messages until input closes the saver or the preview's
    // host window goes.
    Ending RunMessageLoop();
    // Timer off, end-of-run evolution, objects freed. Runs once; the window
    // goes with this object.
    void FormDestroy();

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    bool CreateSaverWindow();
    void SetRunning(bool on);
    void TimerFired();
    // The preview follows its host: gone ends the run, resized resizes it.
    void CheckHost();
    void FormPaint();
    void FormResize();
    void FormClick();
    void FormMouseDown();
    void MouseMoved(LPARAM position);
    void Close();
    void HostWindowGone();
    // Where the run's frame shows, in client pixels: the primary monitor
    // full screen, the whole window in preview.
    RECT FrameArea() const;
    // The size of the bitmap a frame is drawn into.
    SIZE FrameTargetSize() const;
    void RenderFrame(SaverRun& run) override;
    // Whether the window is blitted straight from the scene buffer.
    bool ShowsScene() const;
    // Draws a frame into the scene and, when the window is not blitted from
    // it, into the frame DIB; false when there is no DIB to draw into.
    bool DrawIntoFrame(bool recount);
    void PresentFrame(bool recount);

    Config config_;
    SteadyMillisecondClock steadyClock_;
    MillisecondClock& clock_;
    std::unique_ptr<TextRenderer> fonts_;
    ImageList pictures_;
    // The scene buffer the window is blitted from (full screen, one to
    // one); goes after the renderer.
    DibFrame sceneDib_;
    SceneRenderer scene_;
    SaverRun run_;
    // The frame otherwise (the preview, a scene shown scaled).
    DibFrame frame_;
    std::vector<SceneBlit> blits_;
    // Whether the window shows the last frame blitted from the scene, and
    // whether the scene still holds it (nothing drawn since).
    bool windowHoldsScene_ = false;
    bool sceneShown_ = false;
    HWND window_ = nullptr;
    SIZE laidOutFor_{};
    std::optional<POINT> lastMouse_;
    bool running_ = false;
    bool created_ = false;
    bool destroyed_ = false;
    bool closed_ = false;
    bool hostGone_ = false;
    bool pressed_ = false;
};

}  // namespace tavones
