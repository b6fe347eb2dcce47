#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gfx/Bitmap.h"
#include "pictures/ImageList.h"
#include "saver/FrameLog.h"
#include "saver/FrameRenderer.h"
#include "saver/SaverRun.h"
#include "saver/SaverWindowConfig.h"
#include "saver/SceneRenderer.h"
#include "saver/SteadyMillisecondClock.h"
#include "saver/qt/SignalPipe.h"
#include "saver/qt/XcbConnection.h"

namespace tavones {

class FontSource;
class PageAdvisor;
class PasswordGate;
class SharedScene;
class TextRenderer;
class TimeOfDaySource;
struct Settings;

// The saver window straight on X11, with no toolkit in the process: the
// full screen (one window per monitor, the run on the primary), a screen-
// saver host's window and a virtual root. It loads and starts far less
// than a toolkit window, which is most of a saver's memory and start-up.
// Frames go out of the scene buffer the server shares; a window of another
// size than the scene (a host's window resized) gets them stretched
// through a second shared buffer of its own size. Suits a run only where
// Suits says; the toolkit's window takes the others.
class X11SaverWindow : private FrameRenderer {
public:
    // Whether this window can show the run on `x`: a placement it has, the
    // server sharing memory with us, and pixels as the scene's are (no
    // desktop scaling).
    static bool Suits(const SaverWindowConfig& config, XcbConnection& x);

    // `settings`, `gate` (may be null: every close request is granted), the
    // fonts and the clock must outlive the window.
    X11SaverWindow(std::unique_ptr<XcbConnection> x, Settings& settings, PasswordGate* gate,
                   const SaverWindowConfig& config, FontSource& fonts, TimeOfDaySource& localTime,
                   PageAdvisor* pages = nullptr);
    ~X11SaverWindow() override;
    X11SaverWindow(const X11SaverWindow&) = delete;
    X11SaverWindow& operator=(const X11SaverWindow&) = delete;

    // CreateObjects, InitRun, StartDisplay. False when there is nowhere to
    // draw (a host window that does not exist): it then did nothing.
    bool FormCreate();

    enum class Ending {
        Closed,          // by input or SIGTERM/SIGINT: the caller saves as usual
        HostWindowGone,  // the window the run drew into was destroyed
    };
    // Runs the steps and shows the frames until the run ends.
    Ending RunEventLoop();
    // Closing, timer off, end-of-run evolution. Runs once.
    void FormDestroy();

private:
    struct Output {
        std::uint32_t Window = 0;
        XcbConnection::PixelSize Size;
        bool Mapped = false;
    };

    bool CreateWindows();
    std::uint32_t CreateWindow(std::uint32_t parent, const Rect& area, bool fullScreen);
    void HandleEvent(const xcb_generic_event_t& event);
    void FormPaint();
    void FormResize();
    void HostResized(XcbConnection::PixelSize size);
    void FormClick();
    void FormMouseDown();
    void GrabKeyboard();
    void Close();
    void TimerFired();
    void RenderFrame(SaverRun& run) override;
    void PresentFrame(bool recount);
    // Returns once the server has read the last frame shown.
    void WaitShown();
    // Shows the frame the scene holds in window 0; false when not shown.
    bool Present();
    bool PresentStretched(int frameWidth, int frameHeight);

    std::unique_ptr<XcbConnection> x_;
    SaverWindowConfig config_;
    FrameLog frameLog_;
    SteadyMillisecondClock clock_;
    std::unique_ptr<TextRenderer> fonts_;
    ImageList pictures_;
    // Hold the scene buffer's and the stretched frame's memory: go after
    // the renderer.
    std::unique_ptr<SharedScene> sharedScene_;
    std::unique_ptr<SharedScene> windowBuffer_;
    SceneRenderer scene_;
    SaverRun run_;
    PageAdvisor* pages_;
    SignalPipe signals_;
    int timer_ = -1;
    std::uint32_t host_ = 0;  // the foreign window drawn into, 0 for the full screen
    std::uint32_t blankCursor_ = 0;
    // [0] shows the run; any others are the black secondary screens.
    std::vector<Output> outputs_;
    XcbConnection::PixelSize laidOutFor_;
    bool created_ = false;
    bool destroyed_ = false;
    bool closed_ = false;
    bool hostGone_ = false;
    bool keyboardGrabbed_ = false;
    bool pressed_ = false;
    // What window 0 shows, whole: the last frame out of the scene buffer,
    // or out of the stretched buffer; and whether the staging bitmap holds
    // the last frame drawn into it.
    bool sharedHolds_ = false;
    bool windowHolds_ = false;
    bool stagingHolds_ = false;
    Bitmap staging_;
    XcbConnection::PixelSize windowBufferSize_;
    std::uint32_t* windowPixels_ = nullptr;
    std::vector<SceneBlit> blits_;
    std::vector<Rect> changed_;
    std::int64_t presentedFrames_ = 0;
    std::int64_t firstFrameTicks_ = 0;
    PresentedShare share_;
};

}  // namespace tavones
