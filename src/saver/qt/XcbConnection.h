#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <xcb/xcb.h>

#include "gfx/Rect.h"

namespace tavones {

// A connection of our own to the X server, for the facts about other
// clients' windows that Qt does not track: their size, their destruction,
// the virtual root. Every request is checked, so a window id that names no
// window (or one that has just gone) gives an empty answer, never an error
// reaching a process-wide handler.
class XcbConnection {
public:
    using WindowId = std::uint32_t;
    struct PixelSize {
        int Width = 0;
        int Height = 0;
        friend bool operator==(const PixelSize&, const PixelSize&) = default;
    };

    // None when no X server can be reached ($DISPLAY unset or wrong).
    static std::unique_ptr<XcbConnection> Open();
    ~XcbConnection();
    XcbConnection(const XcbConnection&) = delete;
    XcbConnection& operator=(const XcbConnection&) = delete;

    // The window's size in device pixels; none when it does not exist.
    std::optional<PixelSize> WindowSize(WindowId window);
    // Asks for the window's configure and destroy notifications on this
    // connection. False when the window does not exist.
    bool WatchStructure(WindowId window);
    // The default screen's root window.
    WindowId RootWindow() const { return root_; }
    // The window desktops that draw their own background mark as the root
    // (the __SWM_VROOT property on a child of the root); else the root.
    WindowId VirtualRoot();
    // The monitors of the default screen, the primary first; the whole
    // screen as one when the server knows of none (no RandR 1.5).
    std::vector<Rect> Monitors();
    // The X resource `name` (e.g. "Xft.dpi") as the desktop set it on the
    // root window; none when unset.
    std::optional<std::string> Resource(const std::string& name);
    // The desktop's active window (_NET_ACTIVE_WINDOW); 0 when none.
    WindowId ActiveWindow();
    xcb_connection_t* Connection() const { return connection_; }
    const xcb_screen_t& Screen() const { return *screen_; }

    // For a socket notifier: readable when events may be waiting.
    int FileDescriptor() const;
    bool Broken() const;
    struct EventDeleter {
        void operator()(xcb_generic_event_t* event) const;
    };
    using Event = std::unique_ptr<xcb_generic_event_t, EventDeleter>;
    // The next queued event without blocking; null when none is queued.
    Event PollEvent();

    // The atom of `name`, XCB_ATOM_NONE when the server has none yet.
    std::uint32_t Atom(const char* name);

private:
    explicit XcbConnection(xcb_connection_t* connection, const xcb_screen_t* screen);

    xcb_connection_t* connection_;
    const xcb_screen_t* screen_;
    WindowId root_;
};

}  // namespace tavones
