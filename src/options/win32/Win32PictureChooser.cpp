#include "options/win32/Win32PictureChooser.h"

#include <windowsx.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "gfx/win32/ProgramIcon.h"
#include "gfx/win32/WideText.h"
#include "options/PictureChooser.h"
#include "options/win32/GdiPictureCanvas.h"

namespace tavones {
namespace {

const wchar_t* const ClassName = L"TavonesPictureChooser";
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr DWORD Style = WS_OVERLAPPEDWINDOW & ~(WS_MINIMIZEBOX | WS_MAXIMIZEBOX);

void RegisterChooserClass(WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW, wide
    windowClass.lpszClassName = ClassName;
    // Already registered by an earlier chooser of this process: fine.
    ::RegisterClassExW(&windowClass);
}

// The width of `text` in `font` on the screen, in pixels.
int TextWidth(HFONT font, std::string_view text) {
    const std::wstring wide = WideFromUtf8(text);
    const HDC screen = ::GetDC(nullptr);
    const HGDIOBJ old = font != nullptr ? ::SelectObject(screen, font) : nullptr;
    SIZE size{};
    ::GetTextExtentPoint32W(screen, wide.c_str(), static_cast<int>(wide.size()), &size);
    if (old != nullptr) ::SelectObject(screen, old);
    ::ReleaseDC(nullptr, screen);
    return size.cx;
}

}  // namespace

Win32PictureChooser::Win32PictureChooser(PictureChooser& chooser, PicturePainter& pictures, HFONT font)
    : chooser_(chooser), pictures_(pictures), font_(font) {}

Win32PictureChooser::~Win32PictureChooser() {
    if (window_ != nullptr) ::DestroyWindow(window_);
}

bool Win32PictureChooser::Run(HWND owner) {
    RegisterChooserClass(&Win32PictureChooser::Procedure);
    // Columns as wide as "Used" needs in this font, before anything is sized.
    chooser_.SetLabelWidth(TextWidth(font_, PictureChooser::UsedLabel));
    const int clientWidth = PictureChooser::ClientWidth;
    const int clientHeight =
        std::max(PictureChooser::ClientHeight, chooser_.GridHeight(clientWidth) + PictureChooser::ButtonPanelHeight);
    RECT frame{0, 0, clientWidth, clientHeight};
    ::AdjustWindowRectEx(&frame, Style, FALSE, 0);
    minimumFrame_ = {frame.right - frame.left, frame.bottom - frame.top};
    const int left = (::GetSystemMetrics(SM_CXSCREEN) - minimumFrame_.cx) / 2;
    const int top = (::GetSystemMetrics(SM_CYSCREEN) - minimumFrame_.cy) / 2;
    window_ = ::CreateWindowExW(WS_EX_DLGMODALFRAME, ClassName, L"Bitmaps", Style, left, top, minimumFrame_.cx,
                                minimumFrame_.cy, owner, nullptr, ::GetModuleHandleW(nullptr), this);
    if (window_ == nullptr) return false;
    SetProgramIcon(window_);
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    ok_ = ::CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 0,
                            ButtonWidth, ButtonHeight, window_, reinterpret_cast<HMENU>(IDOK), instance, nullptr);
    cancel_ =
        ::CreateWindowExW(0, L"BUTTON", L"Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0,
                          ButtonWidth, ButtonHeight, window_, reinterpret_cast<HMENU>(IDCANCEL), instance, nullptr);
    for (const HWND button : {ok_, cancel_}) ::SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font_), 0);
    PlaceButtons();

    const bool ownerWasEnabled = owner != nullptr && ::IsWindowEnabled(owner);
    if (ownerWasEnabled) ::EnableWindow(owner, FALSE);
    ::ShowWindow(window_, SW_SHOW);
    ::SetFocus(ok_);
    MSG message;
    while (!done_) {
        const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            // The program is ending: let the outer loop see it too.
            if (got == 0) ::PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (::IsDialogMessageW(window_, &message)) continue;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    // The owner takes the activation back before this window goes.
    if (ownerWasEnabled) ::EnableWindow(owner, TRUE);
    ::DestroyWindow(window_);
    window_ = nullptr;
    return accepted_;
}

LRESULT CALLBACK Win32PictureChooser::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        static_cast<Win32PictureChooser*>(create->lpCreateParams)->window_ = window;
    }
    auto* self = reinterpret_cast<Win32PictureChooser*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return ::DefWindowProcW(window, message, wParam, lParam);
    // No exception may cross the system's frames.
    try {
        return self->Handle(message, wParam, lParam);
    } catch (...) {
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
}

LRESULT Win32PictureChooser::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            Paint();
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_SIZE:
            PlaceButtons();
            ::InvalidateRect(window_, nullptr, FALSE);
            return 0;
        case WM_GETMINMAXINFO: {
            auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
            limits->ptMinTrackSize = {minimumFrame_.cx, minimumFrame_.cy};
            return 0;
        }
        case WM_LBUTTONUP: {
            const int x = GET_X_LPARAM(lParam);
            const int y = GET_Y_LPARAM(lParam);
            RECT client;
            ::GetClientRect(window_, &client);
            if (y < GridHeight()) chooser_.PictureMouseUp(x, y, client.right, *this);
            return 0;
        }
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK) Close(true);
            if (LOWORD(wParam) == IDCANCEL) Close(false);
            return 0;
        case WM_CLOSE:
            Close(false);
            return 0;
        default:
            return ::DefWindowProcW(window_, message, wParam, lParam);
    }
}

void Win32PictureChooser::Close(bool accepted) {
    accepted_ = accepted;
    done_ = true;
}

void Win32PictureChooser::Beep() { ::MessageBeep(MB_OK); }

void Win32PictureChooser::Repaint() { ::InvalidateRect(window_, nullptr, FALSE); }

int Win32PictureChooser::GridHeight() const {
    RECT client;
    ::GetClientRect(window_, &client);
    return std::max(0L, client.bottom - PictureChooser::ButtonPanelHeight);
}

void Win32PictureChooser::PlaceButtons() {
    const int top = GridHeight() + 5;
    if (ok_ != nullptr) ::MoveWindow(ok_, 100, top, ButtonWidth, ButtonHeight, TRUE);
    if (cancel_ != nullptr) ::MoveWindow(cancel_, 300, top, ButtonWidth, ButtonHeight, TRUE);
}

void Win32PictureChooser::Paint() {
    PAINTSTRUCT paint;
    const HDC dc = ::BeginPaint(window_, &paint);
    RECT client;
    ::GetClientRect(window_, &client);
    const int width = client.right;
    const int height = GridHeight();
    if (width > 0 && height > 0) {
        // Drawn off screen first, so a repaint does not flicker.
        const HDC memory = ::CreateCompatibleDC(dc);
        const HBITMAP bitmap = ::CreateCompatibleBitmap(dc, width, height);
        const HGDIOBJ old = ::SelectObject(memory, bitmap);
        GdiPictureCanvas canvas(memory, pictures_, font_);
        chooser_.DrawPictures(canvas, width, height);
        ::BitBlt(dc, 0, 0, width, height, memory, 0, 0, SRCCOPY);
        ::SelectObject(memory, old);
        ::DeleteObject(bitmap);
        ::DeleteDC(memory);
    }
    const RECT panel{0, height, width, client.bottom};
    ::FillRect(dc, &panel, ::GetSysColorBrush(COLOR_BTNFACE));
    ::EndPaint(window_, &paint);
}

}  // namespace tavones
