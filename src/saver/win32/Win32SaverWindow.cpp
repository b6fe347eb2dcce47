#include "saver/win32/Win32SaverWindow.h"

#include <windowsx.h>

#include <cstdio>
#include <exception>

#include "gfx/FontSource.h"
#include "gfx/win32/ProgramIcon.h"
#include "util/ProgramMessage.h"

namespace tavones {
namespace {

const wchar_t* const WindowClass = L"TavonesDaroSaver";
const wchar_t* const WindowTitle = L"Tavones Daro";
constexpr UINT_PTR StepTimer = 1;

// The class is the process's; registering it again is harmless.
void RegisterWindowClass(WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW, wide
    windowClass.hbrBackground = nullptr;                                    // WM_PAINT covers every pixel
    windowClass.lpszClassName = WindowClass;
    ::RegisterClassExW(&windowClass);
}

SIZE PrimaryScreenSize() { return SIZE{::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)}; }

RECT VirtualScreen() {
    const int left = ::GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int width = ::GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int height = ::GetSystemMetrics(SM_CYVIRTUALSCREEN);
    if (width <= 0 || height <= 0) {
        const SIZE primary = PrimaryScreenSize();
        return RECT{0, 0, primary.cx, primary.cy};
    }
    return RECT{left, top, left + width, top + height};
}

}  // namespace

Win32SaverWindow::Win32SaverWindow(Settings& settings, PasswordGate* gate, const Config& config, FontSource& fonts,
                                   TimeOfDaySource& localTime)
    : config_(config),
      clock_(config.Clock != nullptr ? *config.Clock : steadyClock_),
      fonts_(OpenFontsOrNone(fonts, stderr, config.ProgramName)),
      scene_(settings, pictures_, clock_, localTime, fonts_.get(), config.Placement == SaverPlacement::Preview),
      run_(settings, clock_, *this, gate) {
    scene_.ShowFrameRate(config.ShowFrameRate);
    // The preview's renderer scales into its own buffer.
    if (config.Placement != SaverPlacement::Preview) scene_.SetSceneMemory(&sceneDib_);
}

Win32SaverWindow::~Win32SaverWindow() {
    FormDestroy();
    // Destroying a window deactivates it: closed_ keeps that from counting
    // as input.
    closed_ = true;
    if (window_ != nullptr && ::IsWindow(window_)) ::DestroyWindow(window_);
    window_ = nullptr;
}

bool Win32SaverWindow::FormCreate() {
    if (created_) return true;
    // A preview needs a host that is a window; otherwise nothing runs.
    if (config_.Placement == SaverPlacement::Preview && (config_.Parent == nullptr || !::IsWindow(config_.Parent)))
        return false;
    // CreateObjects: the run and the renderer own their objects already.
    run_.InitRun(config_.Seed);
    scene_.InitRun();
    const SIZE screen = PrimaryScreenSize();
    laidOutFor_ = screen;
    scene_.StartDisplay(run_, screen.cx, screen.cy, nullptr);
    if (!CreateSaverWindow()) return false;
    created_ = true;
    // Where the pointer rests now is no move.
    POINT pointer{};
    if (::GetCursorPos(&pointer) && ::ScreenToClient(window_, &pointer)) lastMouse_ = pointer;
    SetRunning(true);
    ::ShowWindow(window_, SW_SHOW);
    if (config_.Placement == SaverPlacement::FullScreen) {
        // Keys must reach the saver whatever window had the focus before.
        ::SetForegroundWindow(window_);
        ::SetFocus(window_);
    }
    ::UpdateWindow(window_);
    return true;
}

bool Win32SaverWindow::CreateSaverWindow() {
    RegisterWindowClass(&Win32SaverWindow::WindowProc);
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    if (config_.Placement == SaverPlacement::Preview) {
        RECT host{};
        ::GetClientRect(config_.Parent, &host);
        window_ = ::CreateWindowExW(0, WindowClass, WindowTitle, WS_CHILD | WS_CLIPSIBLINGS, 0, 0, host.right,
                                    host.bottom, config_.Parent, nullptr, instance, this);
    } else {
        // One window over every monitor: the run on the primary one, the
        // others black.
        const RECT all = VirtualScreen();
        window_ = ::CreateWindowExW(WS_EX_TOPMOST, WindowClass, WindowTitle, WS_POPUP, all.left, all.top,
                                    all.right - all.left, all.bottom - all.top, nullptr, nullptr, instance, this);
        // The task switcher shows it by the program's icon.
        SetProgramIcon(window_);
    }
    return window_ != nullptr;
}

LRESULT CALLBACK Win32SaverWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        auto* created = static_cast<Win32SaverWindow*>(create->lpCreateParams);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
        created->window_ = window;
    }
    auto* self = reinterpret_cast<Win32SaverWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        if (self != nullptr) self->window_ = nullptr;
        self = nullptr;
    }
    if (self == nullptr || self->window_ == nullptr) return ::DefWindowProcW(window, message, wParam, lParam);
    // Nothing may leave a window procedure by an exception: a failed step
    // or paint is reported, and the next tick runs as usual.
    try {
        return self->Handle(message, wParam, lParam);
    } catch (const std::exception& error) {
        PrintProgramMessage(stderr, self->config_.ProgramName, error.what());
        return 0;
    }
}

LRESULT Win32SaverWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER:
            if (wParam == StepTimer) TimerFired();
            return 0;
        case WM_ERASEBKGND:
            return 1;  // WM_PAINT covers every pixel
        case WM_PAINT:
            FormPaint();
            return 0;
        case WM_SIZE:
            FormResize();
            return 0;
        case WM_DISPLAYCHANGE:
            if (config_.Placement == SaverPlacement::FullScreen) {
                const RECT all = VirtualScreen();
                ::SetWindowPos(window_, HWND_TOPMOST, all.left, all.top, all.right - all.left, all.bottom - all.top,
                               SWP_NOACTIVATE);
            }
            return 0;
        case WM_SETCURSOR:
            if (config_.Placement == SaverPlacement::FullScreen) {
                ::SetCursor(nullptr);
                return TRUE;
            }
            break;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            pressed_ = true;
            FormMouseDown();
            return 0;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP: {
            FormMouseDown();
            // A click: down and up again inside the window.
            RECT client{};
            ::GetClientRect(window_, &client);
            const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            const bool click = pressed_ && ::PtInRect(&client, at);
            pressed_ = false;
            if (click) FormClick();
            return 0;
        }
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDBLCLK:
            pressed_ = true;
            FormClick();
            return 0;
        case WM_MOUSEMOVE:
            MouseMoved(lParam);
            return 0;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            FormClick();
            return 0;
        case WM_SYSCOMMAND:
            // The saver already runs: no second one on top of it.
            if ((wParam & 0xFFF0) == SC_SCREENSAVE) return 0;
            break;
        case WM_CLOSE:
            FormClick();
            return 0;
        case WM_QUERYENDSESSION:
        case WM_ENDSESSION:
            // The session ends: the run ends (and saves) without asking.
            if (message == WM_QUERYENDSESSION || wParam != FALSE) Close();
            return TRUE;
        case WM_DESTROY:
            // Not ours to destroy (closed_ is set before we do): the preview's
            // host took its child windows with it.
            if (!closed_) HostWindowGone();
            return 0;
        default:
            break;
    }
    return ::DefWindowProcW(window_, message, wParam, lParam);
}

void Win32SaverWindow::SetRunning(bool on) {
    if (on == running_) return;
    running_ = on;
    if (window_ != nullptr) {
        if (on) {
            ::SetTimer(window_, StepTimer, static_cast<UINT>(run_.TimerInterval()), nullptr);
        } else {
            ::KillTimer(window_, StepTimer);
        }
    }
    scene_.SetRunning(on);
}

void Win32SaverWindow::TimerFired() {
    if (config_.Placement == SaverPlacement::Preview) {
        CheckHost();
        if (hostGone_) return;
    }
    run_.TimerFired();
}

void Win32SaverWindow::CheckHost() {
    if (!::IsWindow(config_.Parent)) {
        HostWindowGone();
        return;
    }
    RECT host{};
    RECT own{};
    ::GetClientRect(config_.Parent, &host);
    ::GetClientRect(window_, &own);
    if (host.right != own.right || host.bottom != own.bottom)
        ::SetWindowPos(window_, nullptr, 0, 0, host.right, host.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT Win32SaverWindow::FrameArea() const {
    RECT client{};
    if (window_ != nullptr) ::GetClientRect(window_, &client);
    if (config_.Placement == SaverPlacement::Preview) return client;
    // The primary monitor's top-left is the screen's origin.
    const RECT all = VirtualScreen();
    const SIZE primary = PrimaryScreenSize();
    return RECT{-all.left, -all.top, -all.left + primary.cx, -all.top + primary.cy};
}

SIZE Win32SaverWindow::FrameTargetSize() const {
    // The preview's renderer scales the scene into the host's pixels itself.
    if (config_.Placement == SaverPlacement::Preview) {
        const RECT area = FrameArea();
        return SIZE{area.right - area.left, area.bottom - area.top};
    }
    const SceneLayout& layout = scene_.Layout();
    return SIZE{layout.SceneWidth, layout.SceneHeight};
}

void Win32SaverWindow::FormResize() {
    if (destroyed_ || !created_) return;
    const SIZE screen = PrimaryScreenSize();
    if ((screen.cx == laidOutFor_.cx && screen.cy == laidOutFor_.cy) || screen.cx <= 0 || screen.cy <= 0) return;
    // Once creatures live the scene keeps its size and is shown scaled.
    if (scene_.Resize(run_, screen.cx, screen.cy)) laidOutFor_ = screen;
}

void Win32SaverWindow::FormPaint() {
    // EndPaint on every way out, a failed frame included: an unended paint
    // would be asked for again at once, for ever.
    struct Paint {
        HWND Window;
        PAINTSTRUCT Info{};
        HDC Dc;
        explicit Paint(HWND window) : Window(window), Dc(::BeginPaint(window, &Info)) {}
        ~Paint() { ::EndPaint(Window, &Info); }
    } paint(window_);
    const HDC dc = paint.Dc;
    const RECT area = FrameArea();
    // What the frame does not cover (the other monitors) is black.
    const int saved = ::SaveDC(dc);
    ::ExcludeClipRect(dc, area.left, area.top, area.right, area.bottom);
    RECT client{};
    ::GetClientRect(window_, &client);
    ::FillRect(dc, &client, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    ::RestoreDC(dc, saved);
    const SIZE size = FrameTargetSize();
    if (!closed_ && run_.MayPaint() && ShowsScene()) {
        if (!sceneShown_) DrawIntoFrame(true);
        scene_.PlanPresent(size.cx, size.cy, false, blits_);
        sceneDib_.Show(dc, area, blits_);
        sceneShown_ = windowHoldsScene_ = true;
        return;
    }
    const bool current = frame_.HoldsFrame() && frame_.Width() == size.cx && frame_.Height() == size.cy;
    if (!closed_ && run_.MayPaint() && (current || DrawIntoFrame(true))) {
        frame_.Show(dc, area, nullptr);
    } else {
        ::FillRect(dc, &area, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    }
}

void Win32SaverWindow::RenderFrame(SaverRun&) { PresentFrame(false); }

bool Win32SaverWindow::ShowsScene() const {
    if (config_.Placement == SaverPlacement::Preview || sceneDib_.Empty()) return false;
    const RECT area = FrameArea();
    const SceneLayout& layout = scene_.Layout();
    return sceneDib_.Width() == layout.SceneWidth && sceneDib_.Height() == layout.SceneHeight &&
           area.right - area.left == layout.SceneWidth && area.bottom - area.top == layout.SceneHeight;
}

bool Win32SaverWindow::DrawIntoFrame(bool recount) {
    if (recount) {
        // A frame drawn again between two steps counts the same creatures
        // once more; start its counts afresh so the census, the panel and the
        // next repopulation check see each creature once.
        run_.world().ClearCensus();
    }
    // The frame is drawn (and its creatures counted) even when it cannot be
    // shown; the renderer keeps what changed for the next frame shown.
    // GDI may still be reading the scene from a batched blit.
    ::GdiFlush();
    scene_.DrawFrame(run_);
    sceneShown_ = false;
    const SIZE size = FrameTargetSize();
    if (ShowsScene()) {
        scene_.PlanPresent(size.cx, size.cy, windowHoldsScene_, blits_);
        return true;
    }
    windowHoldsScene_ = false;
    if (!frame_.Resize(size.cx, size.cy)) return false;
    scene_.PresentTo(&frame_.Pixels(), frame_.HoldsFrame());
    frame_.SetHoldsFrame(true);
    return true;
}

void Win32SaverWindow::PresentFrame(bool recount) {
    if (window_ == nullptr || closed_) return;
    const bool held = frame_.HoldsFrame();
    if (!DrawIntoFrame(recount)) return;
    const HDC dc = ::GetDC(window_);
    if (dc == nullptr) {
        // The window missed this frame's changes.
        windowHoldsScene_ = false;
        return;
    }
    if (ShowsScene()) {
        sceneDib_.Show(dc, FrameArea(), blits_);
        sceneShown_ = windowHoldsScene_ = true;
    } else {
        // A new DIB was drawn whole; otherwise only what changed goes out.
        frame_.Show(dc, FrameArea(), held ? &scene_.Presented() : nullptr);
    }
    ::ReleaseDC(window_, dc);
}

void Win32SaverWindow::FormClick() {
    if (!closed_ && run_.RequestClose()) Close();
}

void Win32SaverWindow::FormMouseDown() {
    if (!closed_ && run_.NoteMouseActivity()) Close();
}

void Win32SaverWindow::MouseMoved(LPARAM position) {
    // Windows repeats WM_MOUSEMOVE without a move (a window shown or
    // uncovered under the pointer): only a new position counts.
    const POINT at{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    const bool moved = !lastMouse_ || lastMouse_->x != at.x || lastMouse_->y != at.y;
    lastMouse_ = at;
    if (moved) FormMouseDown();
}

void Win32SaverWindow::Close() {
    if (closed_) return;
    closed_ = true;
    SetRunning(false);
    if (window_ != nullptr) ::ShowWindow(window_, SW_HIDE);
    ::PostQuitMessage(0);
}

void Win32SaverWindow::HostWindowGone() {
    if (hostGone_) return;
    hostGone_ = true;
    closed_ = true;
    SetRunning(false);
    ::PostQuitMessage(0);
}

Win32SaverWindow::Ending Win32SaverWindow::RunMessageLoop() {
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return hostGone_ ? Ending::HostWindowGone : Ending::Closed;
}

void Win32SaverWindow::FormDestroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (!created_) return;
    SetRunning(false);
    run_.FinishRun();
}

}  // namespace tavones
