/*
 * Opens its own connection to the X server and answers questions about windows other clients own:
 * size, virtual root, active window, monitors and X resources. Each query sends a request and
 * waits at once for its reply, which a ReplyPtr owns and frees; any error the reply carries is
 * freed or ignored, and a failed query becomes an empty or fallback answer. Events are never
 * waited for: callers poll them from the connection's file descriptor.
 */
#include "saver/qt/XcbConnection.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include "saver/qt/XcbReply.h"

namespace tavones {

std::unique_ptr<XcbConnection> XcbConnection::Open() {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (connection == nullptr) return nullptr;
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return nullptr;
    }
    // The screen number xcb_connect gave is the default screen from $DISPLAY; walking the setup's
    // roots that many steps finds it, and running out of screens counts as failure.
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) xcb_screen_next(&screens);
    if (screens.rem == 0) {
        xcb_disconnect(connection);
        return nullptr;
    }
    // screen_ points into the connection's own setup data, so it is valid only until the
    // destructor disconnects.
    return std::unique_ptr<XcbConnection>(new XcbConnection(connection, screens.data));
}

XcbConnection::XcbConnection(xcb_connection_t* connection, const xcb_screen_t* screen)
    : connection_(connection), screen_(screen), root_(screen->root) {}

XcbConnection::~XcbConnection() { xcb_disconnect(connection_); }

std::optional<XcbConnection::PixelSize> XcbConnection::WindowSize(WindowId window) {
    if (window == 0) return std::nullopt;
    xcb_generic_error_t* error = nullptr;
    ReplyPtr<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), &error));
    // free(nullptr) does nothing, so this is right whether or not the request failed.
    std::free(error);
    if (!reply) return std::nullopt;
    return PixelSize{reply->width, reply->height};
}

bool XcbConnection::WatchStructure(WindowId window) {
    if (window == 0) return false;
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    // Event masks are per client, so this sets only this connection's interest in the window and
    // leaves other clients' masks alone. The checked request followed by xcb_request_check waits
    // for the server, so a vanished window is reported here rather than as a later asynchronous
    // error.
    xcb_generic_error_t* error = xcb_request_check(
        connection_, xcb_change_window_attributes_checked(connection_, window, XCB_CW_EVENT_MASK, &mask));
    if (error != nullptr) {
        std::free(error);
        return false;
    }
    return true;
}

std::uint32_t XcbConnection::Atom(const char* name) {
    ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : std::uint32_t{XCB_ATOM_NONE};
}

XcbConnection::WindowId XcbConnection::VirtualRoot() {
    // When no client ever interned __SWM_VROOT, no window can carry it, so the root is the answer
    // without querying the tree.
    const std::uint32_t vroot = Atom("__SWM_VROOT");
    if (vroot == XCB_ATOM_NONE) return root_;
    ReplyPtr<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
    if (!tree) return root_;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    for (int i = 0; i < count; ++i) {
        ReplyPtr<xcb_get_property_reply_t> property(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, children[i], vroot, XCB_ATOM_WINDOW, 0, 1), nullptr));
        if (property && property->type == XCB_ATOM_WINDOW && property->format == 32 &&
            xcb_get_property_value_length(property.get()) == 4) {
            WindowId window = 0;
            std::memcpy(&window, xcb_get_property_value(property.get()), sizeof window);
            // The first child naming a window that still exists wins; a stale id falls through to
            // the next child.
            if (window != 0 && WindowSize(window)) return window;
        }
    }
    return root_;
}

XcbConnection::WindowId XcbConnection::ActiveWindow() {
    const std::uint32_t active = Atom("_NET_ACTIVE_WINDOW");
    if (active == XCB_ATOM_NONE) return 0;
    ReplyPtr<xcb_get_property_reply_t> property(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, root_, active, XCB_ATOM_WINDOW, 0, 1), nullptr));
    // The property must hold exactly one 32-bit window id; anything else counts as no active
    // window.
    if (!property || property->type != XCB_ATOM_WINDOW || property->format != 32 ||
        xcb_get_property_value_length(property.get()) != 4)
        return 0;
    WindowId window = 0;
    std::memcpy(&window, xcb_get_property_value(property.get()), sizeof window);
    return window;
}

std::vector<Rect> XcbConnection::Monitors() {
    const Rect whole{0, 0, screen_->width_in_pixels, screen_->height_in_pixels};
    std::vector<Rect> monitors;
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(connection_, &xcb_randr_id);
    if (randr != nullptr && randr->present != 0) {
        ReplyPtr<xcb_randr_query_version_reply_t> version(
            xcb_randr_query_version_reply(connection_, xcb_randr_query_version(connection_, 1, 5), nullptr));
        // RandR 1.5 is needed for GetMonitors; the server answers with the highest version it
        // supports up to the 1.5 asked for.
        if (version && (version->major_version > 1 || version->minor_version >= 5)) {
            ReplyPtr<xcb_randr_get_monitors_reply_t> reply(
                xcb_randr_get_monitors_reply(connection_, xcb_randr_get_monitors(connection_, root_, 1), nullptr));
            if (reply) {
                for (auto m = xcb_randr_get_monitors_monitors_iterator(reply.get()); m.rem > 0;
                     xcb_randr_monitor_info_next(&m)) {
                    // Monitor rectangles are edges, not sizes: a monitor at x=1920 that is 1280
                    // wide gives Left 1920 and Right 3200.
                    const Rect r{m.data->x, m.data->y, m.data->x + m.data->width, m.data->y + m.data->height};
                    // Empty or inverted monitors are skipped, and the whole screen stands in if
                    // none remain.
                    if (r.Right <= r.Left || r.Bottom <= r.Top) continue;
                    if (m.data->primary != 0) {
                        monitors.insert(monitors.begin(), r);
                    } else {
                        monitors.push_back(r);
                    }
                }
            }
        }
    }
    if (monitors.empty()) monitors.push_back(whole);
    return monitors;
}

std::optional<std::string> XcbConnection::Resource(const std::string& name) {
    // The resources are one text of "name:\tvalue" lines; a desktop's is small.
    ReplyPtr<xcb_get_property_reply_t> property(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, root_, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 16),
        nullptr));
    if (!property || property->type != XCB_ATOM_STRING || property->format != 8) return std::nullopt;
    const std::string text(static_cast<const char*>(xcb_get_property_value(property.get())),
                           static_cast<std::size_t>(xcb_get_property_value_length(property.get())));
    std::size_t line = 0;
    while (line < text.size()) {
        std::size_t end = text.find('\n', line);
        if (end == std::string::npos) end = text.size();
        const std::string_view entry(text.data() + line, end - line);
        // The name must be followed directly by ':', so "Xft.dpi" does not match "Xft.dpix:". For
        // "Xft.dpi:\t96", the value "\t96" is trimmed to "96". The first matching line is
        // returned.
        if (entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 && entry[name.size()] == ':') {
            std::string_view value = entry.substr(name.size() + 1);
            while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
            while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r'))
                value.remove_suffix(1);
            return std::string(value);
        }
        // When the last line has no newline, end is text.size(), and the loop stops.
        line = end + 1;
    }
    return std::nullopt;
}

int XcbConnection::FileDescriptor() const { return xcb_get_file_descriptor(connection_); }

bool XcbConnection::Broken() const { return xcb_connection_has_error(connection_) != 0; }

// XCB allocates events with malloc, so they are released with free.
void XcbConnection::EventDeleter::operator()(xcb_generic_event_t* event) const { std::free(event); }

XcbConnection::Event XcbConnection::PollEvent() { return Event(xcb_poll_for_event(connection_)); }

}  // namespace tavones
