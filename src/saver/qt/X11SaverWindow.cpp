#include "saver/qt/X11SaverWindow.h"

#include <poll.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include <xcb/xcb.h>

#include "gfx/FontSource.h"
#include "gfx/PageAdvisor.h"
#include "saver/StretchFrame.h"
#include "saver/qt/SharedScene.h"
#include "saver/qt/XcbReply.h"
#include "util/ProgramMessage.h"

namespace tavones {
namespace {

const char* const WindowTitle = "Tavones Daro";

// The pixel ratio a desktop asks of applications through Xft.dpi: 1 at 96
// dots per inch (or none set).
bool DesktopUnscaled(XcbConnection& x) {
    const std::optional<std::string> dpi = x.Resource("Xft.dpi");
    if (!dpi) return true;
    double value = 0;
    const auto [end, error] = std::from_chars(dpi->data(), dpi->data() + dpi->size(), value);
    // A value no toolkit could read scales nothing either.
    if (error != std::errc() || value <= 0) return true;
    return value == 96;
}

// How long input may wait for a step's frame to be shown, in milliseconds:
// at most the default step, too short for anyone to notice.
constexpr int MaxInputDelay = 50;

// The wheel turns as buttons 4 to 7: not a click.
bool IsWheel(std::uint8_t button) { return button >= 4 && button <= 7; }

}  // namespace

bool X11SaverWindow::Suits(const SaverWindowConfig& config, XcbConnection& x) {
    std::uint32_t window = 0;
    switch (config.Placement) {
        case SaverPlacement::FullScreen:
            window = x.RootWindow();
            break;
        case SaverPlacement::HostWindow:
            window = config.Window;
            break;
        case SaverPlacement::RootWindow:
            // A real root takes no child: the toolkit's window stands in for it.
            window = x.VirtualRoot();
            if (window == x.RootWindow()) return false;
            break;
        case SaverPlacement::Preview:
        case SaverPlacement::OrdinaryWindow:
            return false;
    }
    if (!DesktopUnscaled(x)) return false;
    // The server must reach our memory (not a remote display) and show our
    // pixels as they are in the window drawn into.
    const std::unique_ptr<SharedScene> probe = SharedScene::OnConnection(x.Connection());
    return probe && probe->SceneBuffer(1, 1) != nullptr && probe->CanShow(window);
}

X11SaverWindow::X11SaverWindow(std::unique_ptr<XcbConnection> x, Settings& settings, PasswordGate* gate,
                               const SaverWindowConfig& config, FontSource& fonts, TimeOfDaySource& localTime,
                               PageAdvisor* pages)
    : x_(std::move(x)),
      config_(config),
      frameLog_(config.LogFrames ? stderr : nullptr),
      fonts_(OpenFontsOrNone(fonts, stderr, config.ProgramName)),
      sharedScene_(SharedScene::OnConnection(x_->Connection())),
      scene_(settings, pictures_, clock_, localTime, fonts_.get(), false),
      run_(settings, clock_, *this, gate),
      pages_(pages) {
    scene_.ShowFrameRate(config.ShowFrameRate);
    scene_.SetSceneMemory(sharedScene_.get());
    scene_.SetPageAdvisor(pages);
}

X11SaverWindow::~X11SaverWindow() {
    FormDestroy();
    if (timer_ >= 0) close(timer_);
    xcb_connection_t* c = x_->Connection();
    for (const Output& output : outputs_) xcb_destroy_window(c, output.Window);
    if (blankCursor_ != 0) xcb_free_cursor(c, blankCursor_);
    xcb_flush(c);
}

bool X11SaverWindow::FormCreate() {
    if (created_) return true;
    run_.InitRun(config_.Seed);
    scene_.InitRun();
    if (!CreateWindows()) return false;
    // The primary monitor, or the host's window.
    laidOutFor_ = outputs_[0].Size;
    scene_.StartDisplay(run_, laidOutFor_.Width, laidOutFor_.Height, nullptr);

    timer_ = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK);
    if (timer_ >= 0) {
        const int interval = run_.TimerInterval();
        itimerspec period{};
        period.it_interval.tv_sec = interval / 1000;
        period.it_interval.tv_nsec = static_cast<long>(interval % 1000) * 1000000L;
        period.it_value = period.it_interval;
        timerfd_settime(timer_, 0, &period, nullptr);
    }
    scene_.SetRunning(true);
    for (const Output& output : outputs_) xcb_map_window(x_->Connection(), output.Window);
    xcb_flush(x_->Connection());
    created_ = true;
    return true;
}

bool X11SaverWindow::CreateWindows() {
    if (config_.Placement == SaverPlacement::FullScreen) {
        // One window per monitor, the primary's first: the run shows there,
        // the others stay black.
        for (const Rect& monitor : x_->Monitors()) {
            const std::uint32_t window = CreateWindow(x_->RootWindow(), monitor, true);
            outputs_.push_back({window, {monitor.Right - monitor.Left, monitor.Bottom - monitor.Top}});
        }
        return !outputs_.empty();
    }
    host_ = config_.Placement == SaverPlacement::RootWindow ? x_->VirtualRoot() : config_.Window;
    // Watch first, then read the size, so no resize falls between the two.
    if (!x_->WatchStructure(host_)) return false;
    const std::optional<XcbConnection::PixelSize> size = x_->WindowSize(host_);
    if (!size || size->Width <= 0 || size->Height <= 0) return false;
    const std::uint32_t window = CreateWindow(host_, Rect{0, 0, size->Width, size->Height}, false);
    outputs_.push_back({window, *size});
    return true;
}

std::uint32_t X11SaverWindow::CreateWindow(std::uint32_t parent, const Rect& area, bool fullScreen) {
    xcb_connection_t* c = x_->Connection();
    const xcb_screen_t& screen = x_->Screen();
    const std::uint32_t window = xcb_generate_id(c);
    if (fullScreen) {
        if (blankCursor_ == 0) {
            // An empty one-pixel cursor hides the pointer over the saver.
            const std::uint32_t pixmap = xcb_generate_id(c);
            xcb_create_pixmap(c, 1, pixmap, screen.root, 1, 1);
            blankCursor_ = xcb_generate_id(c);
            xcb_create_cursor(c, blankCursor_, pixmap, pixmap, 0, 0, 0, 0, 0, 0, 0, 0);
            xcb_free_pixmap(c, pixmap);
        }
        // Above every window, unmanaged: a window manager neither frames it
        // nor lets another window cover it.
        const std::uint32_t values[] = {screen.black_pixel, 1,
                                        XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY |
                                            XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_BUTTON_PRESS |
                                            XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION,
                                        blankCursor_};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, parent, static_cast<std::int16_t>(area.Left),
                          static_cast<std::int16_t>(area.Top), static_cast<std::uint16_t>(area.Right - area.Left),
                          static_cast<std::uint16_t>(area.Bottom - area.Top), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK | XCB_CW_CURSOR, values);
    } else {
        // The host's input stays the host's: the child asks for none, so it
        // passes on to the host. No background: every exposure is drawn.
        const std::uint32_t values[] = {XCB_BACK_PIXMAP_NONE,
                                        XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, parent, 0, 0,
                          static_cast<std::uint16_t>(area.Right - area.Left),
                          static_cast<std::uint16_t>(area.Bottom - area.Top), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXMAP | XCB_CW_EVENT_MASK, values);
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<std::uint32_t>(std::strlen(WindowTitle)), WindowTitle);
    return window;
}

X11SaverWindow::Ending X11SaverWindow::RunEventLoop() {
    xcb_connection_t* c = x_->Connection();
    bool inputDelayOver = false;
    while (!closed_ && !hostGone_) {
        while (XcbConnection::Event event = x_->PollEvent()) {
            HandleEvent(*event);
            if (closed_ || hostGone_) break;
        }
        if (closed_ || hostGone_) break;
        if (x_->Broken()) {
            // The server is gone: a host's window with it; a full screen run
            // ends as on input, and saves.
            if (host_ != 0) {
                hostGone_ = true;
            } else {
                Close();
            }
            break;
        }
        xcb_flush(c);
        // The server answers every frame shown, a few milliseconds after it:
        // waiting on the connection then would wake the saver twice a frame.
        // Until the next step the connection is left out of the wait, for
        // MaxInputDelay at the most (a long step): input waits that long.
        const bool answerDue = (sharedScene_ && sharedScene_->Showing()) || (windowBuffer_ && windowBuffer_->Showing());
        const bool leaveOutConnection = answerDue && !inputDelayOver;
        pollfd fds[] = {{timer_, POLLIN, 0}, {signals_.FileDescriptor(), POLLIN, 0}, {x_->FileDescriptor(), POLLIN, 0}};
        const int ready = poll(fds, leaveOutConnection ? 2 : 3, leaveOutConnection ? MaxInputDelay : -1);
        if (ready < 0) {
            if (errno == EINTR) continue;
            Close();
            break;
        }
        if ((fds[1].revents & POLLIN) != 0 && !signals_.Drain().empty()) {
            Close();
            break;
        }
        if (ready == 0) {
            inputDelayOver = true;
            continue;
        }
        if ((fds[0].revents & POLLIN) != 0) {
            std::uint64_t expirations = 0;
            // Missed ticks are not made up: one step per wake, as a timer
            // message would give.
            if (read(timer_, &expirations, sizeof expirations) == sizeof expirations) TimerFired();
            inputDelayOver = false;
        }
    }
    if (hostGone_) scene_.SetRunning(false);
    return hostGone_ ? Ending::HostWindowGone : Ending::Closed;
}

void X11SaverWindow::HandleEvent(const xcb_generic_event_t& event) {
    const auto isMain = [this](std::uint32_t window) { return !outputs_.empty() && outputs_[0].Window == window; };
    switch (event.response_type & 0x7f) {
        case XCB_EXPOSE: {
            const auto& expose = reinterpret_cast<const xcb_expose_event_t&>(event);
            // The other screens' windows are black by their background.
            if (expose.count == 0 && isMain(expose.window)) FormPaint();
            break;
        }
        case XCB_MAP_NOTIFY: {
            const auto& map = reinterpret_cast<const xcb_map_notify_event_t&>(event);
            for (Output& output : outputs_)
                if (output.Window == map.window) output.Mapped = true;
            break;
        }
        case XCB_UNMAP_NOTIFY: {
            const auto& unmap = reinterpret_cast<const xcb_unmap_notify_event_t&>(event);
            for (Output& output : outputs_)
                if (output.Window == unmap.window) output.Mapped = false;
            if (isMain(unmap.window)) sharedHolds_ = windowHolds_ = false;
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto& configure = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
            const XcbConnection::PixelSize size{configure.width, configure.height};
            if (host_ != 0 && configure.window == host_) {
                HostResized(size);
            } else if (isMain(configure.window) && !(outputs_[0].Size == size)) {
                outputs_[0].Size = size;
                sharedHolds_ = windowHolds_ = false;
                FormResize();
            }
            break;
        }
        case XCB_DESTROY_NOTIFY: {
            const auto& destroy = reinterpret_cast<const xcb_destroy_notify_event_t&>(event);
            if (host_ != 0 && destroy.window == host_) hostGone_ = true;
            break;
        }
        case XCB_KEY_PRESS:
            FormClick();
            break;
        case XCB_BUTTON_PRESS: {
            const auto& press = reinterpret_cast<const xcb_button_press_event_t&>(event);
            if (IsWheel(press.detail)) break;
            pressed_ = true;
            FormMouseDown();
            break;
        }
        case XCB_BUTTON_RELEASE: {
            const auto& release = reinterpret_cast<const xcb_button_release_event_t&>(event);
            if (IsWheel(release.detail)) break;
            FormMouseDown();
            // A click: down and up again inside the same window.
            XcbConnection::PixelSize size;
            for (const Output& output : outputs_)
                if (output.Window == release.event) size = output.Size;
            const bool click = pressed_ && release.event_x >= 0 && release.event_y >= 0 &&
                               release.event_x < size.Width && release.event_y < size.Height;
            pressed_ = false;
            if (click) FormClick();
            break;
        }
        case XCB_MOTION_NOTIFY:
            FormMouseDown();
            break;
        default:
            // Errors of requests nobody waits for (a host window that has
            // just gone) and events of no interest.
            break;
    }
}

void X11SaverWindow::FormPaint() {
    if (!run_.MayPaint() || closed_ || outputs_.empty()) return;
    if (host_ == 0 && !keyboardGrabbed_) GrabKeyboard();
    const Output& main = outputs_[0];
    const SceneLayout& layout = scene_.Layout();
    if (sharedHolds_ && main.Size.Width == layout.SceneWidth && main.Size.Height == layout.SceneHeight) {
        scene_.PlanPresent(layout.SceneWidth, layout.SceneHeight, false, blits_);
        sharedScene_->Show(main.Window, blits_);
        return;
    }
    if (windowHolds_ && windowBufferSize_ == main.Size) {
        blits_.assign(1, SceneBlit{Rect{0, 0, main.Size.Width, main.Size.Height}, 0, 0});
        windowBuffer_->Show(main.Window, blits_);
        return;
    }
    PresentFrame(true);
}

void X11SaverWindow::GrabKeyboard() {
    // Keys must reach the saver whatever window had the focus; a grab
    // works only once the window is viewable.
    xcb_connection_t* c = x_->Connection();
    const std::uint32_t window = outputs_[0].Window;
    const ReplyPtr<xcb_grab_keyboard_reply_t> reply(xcb_grab_keyboard_reply(
        c, xcb_grab_keyboard(c, 1, window, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr));
    keyboardGrabbed_ = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    if (keyboardGrabbed_) xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
}

void X11SaverWindow::FormResize() {
    if (destroyed_ || outputs_.empty()) return;
    const XcbConnection::PixelSize screen = outputs_[0].Size;
    if (screen == laidOutFor_ || screen.Width <= 0 || screen.Height <= 0) return;
    // Once creatures live the scene keeps its size and is stretched into
    // the window.
    if (scene_.Resize(run_, screen.Width, screen.Height)) laidOutFor_ = screen;
}

void X11SaverWindow::HostResized(XcbConnection::PixelSize size) {
    if (outputs_.empty() || size == outputs_[0].Size || size.Width <= 0 || size.Height <= 0) return;
    const std::uint32_t values[] = {static_cast<std::uint32_t>(size.Width), static_cast<std::uint32_t>(size.Height)};
    xcb_configure_window(x_->Connection(), outputs_[0].Window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    outputs_[0].Size = size;
    sharedHolds_ = windowHolds_ = false;
    FormResize();
}

void X11SaverWindow::TimerFired() {
    // A failed step is reported and the next tick runs as usual.
    try {
        run_.TimerFired();
    } catch (const std::exception& error) {
        PrintProgramMessage(stderr, config_.ProgramName, error.what());
    }
}

void X11SaverWindow::RenderFrame(SaverRun&) { PresentFrame(false); }

void X11SaverWindow::PresentFrame(bool recount) {
    if (outputs_.empty()) return;
    if (recount) {
        // A frame drawn again between two steps counts the same creatures
        // once more; start its counts afresh so the census, the panel and the
        // next repopulation check see each creature once.
        run_.world().ClearCensus();
    }
    WaitShown();
    // Drawn (and its creatures counted) even when it cannot be shown; the
    // renderer keeps what changed for the next frame shown.
    scene_.DrawFrame(run_);
    if (!Present()) return;
    if (++presentedFrames_ == 1) {
        firstFrameTicks_ = clock_.TickCount();
        frameLog_.FirstFrame();
    }
}

void X11SaverWindow::WaitShown() {
    // The server may still be reading the last frame from the buffers.
    if (sharedScene_) sharedScene_->WaitShown();
    if (windowBuffer_) windowBuffer_->WaitShown();
}

bool X11SaverWindow::Present() {
    const Output& main = outputs_[0];
    const SceneLayout& layout = scene_.Layout();
    const int width = layout.SceneWidth, height = layout.SceneHeight;
    if (!main.Mapped || width <= 0 || height <= 0) return false;
    if (main.Size.Width == width && main.Size.Height == height && sharedScene_ && sharedScene_->CanShow(main.Window)) {
        scene_.PlanPresent(width, height, sharedHolds_, blits_);
        sharedScene_->Show(main.Window, blits_);
        sharedHolds_ = true;
        windowHolds_ = false;
        // The staging bitmap misses this frame: drawn whole when next used.
        stagingHolds_ = false;
        changed_.clear();
        for (const SceneBlit& b : blits_) changed_.push_back(b.Dest);
        share_.Add(changed_, static_cast<double>(width) * height);
        return true;
    }
    return PresentStretched(width, height);
}

bool X11SaverWindow::PresentStretched(int frameWidth, int frameHeight) {
    const Output& main = outputs_[0];
    if (main.Size.Width <= 0 || main.Size.Height <= 0) return false;
    if (!windowBuffer_) windowBuffer_ = SharedScene::OnConnection(x_->Connection());
    if (!windowBuffer_) return false;
    if (!(windowBufferSize_ == main.Size)) {
        windowPixels_ = windowBuffer_->SceneBuffer(main.Size.Width, main.Size.Height);
        windowBufferSize_ = windowPixels_ != nullptr ? main.Size : XcbConnection::PixelSize{};
        windowHolds_ = false;
        if (windowPixels_ == nullptr) return false;
        if (pages_ != nullptr)
            pages_->AboutToFill(windowPixels_,
                                static_cast<std::size_t>(main.Size.Width) * main.Size.Height * sizeof(std::uint32_t));
    }
    if (!windowBuffer_->CanShow(main.Window)) return false;
    if (staging_.Width() != frameWidth || staging_.Height() != frameHeight) {
        staging_.SetSize(frameWidth, frameHeight, pages_);
        stagingHolds_ = false;
    }
    scene_.PresentTo(&staging_, stagingHolds_);
    stagingHolds_ = true;
    Bitmap target(windowPixels_, main.Size.Width, main.Size.Height, main.Size.Width);
    changed_.clear();
    StretchFrame(staging_, scene_.Presented(), windowHolds_, target, changed_);
    blits_.clear();
    for (const Rect& r : changed_) blits_.push_back(SceneBlit{r, 0, 0});
    windowBuffer_->Show(main.Window, blits_);
    windowHolds_ = true;
    sharedHolds_ = false;
    share_.Add(changed_, static_cast<double>(main.Size.Width) * main.Size.Height);
    return true;
}

void X11SaverWindow::FormClick() {
    if (host_ == 0 && !closed_ && run_.RequestClose()) Close();
}

void X11SaverWindow::FormMouseDown() {
    if (host_ == 0 && !closed_ && run_.NoteMouseActivity()) Close();
}

void X11SaverWindow::Close() {
    if (closed_) return;
    closed_ = true;
    scene_.SetRunning(false);
    xcb_connection_t* c = x_->Connection();
    for (const Output& output : outputs_) xcb_unmap_window(c, output.Window);
    if (keyboardGrabbed_) xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
    xcb_flush(c);
}

void X11SaverWindow::FormDestroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (!created_) return;
    scene_.SetRunning(false);
    run_.FinishRun();
    frameLog_.Finished(presentedFrames_, clock_.TickCount() - firstFrameTicks_, share_);
}

}  // namespace tavones
