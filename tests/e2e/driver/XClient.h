#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <xcb/xcb.h>

#include "gfx/Bitmap.h"

namespace tavones::e2e {

// The test's own X client: makes host windows, looks at the window tree and
// takes pictures of windows.
class XClient {
public:
    explicit XClient(const std::string& display);
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    bool Connected() const;
    std::uint32_t Root() const { return root_; }

    // A mapped window with a grey (0x808080) background.
    std::uint32_t CreateWindow(int x, int y, int width, int height);
    void ResizeWindow(std::uint32_t window, int width, int height);
    void DestroyWindow(std::uint32_t window);
    std::vector<std::uint32_t> Children(std::uint32_t window);
    // Width and height of the window; 0x0 when it does not exist.
    std::pair<int, int> Size(std::uint32_t window);
    bool Viewable(std::uint32_t window);
    // The window's pixels (what is on the screen there), opaque 0xFFRRGGBB;
    // empty when the window does not exist.
    Bitmap Grab(std::uint32_t window);
    // Sets the desktop's X resources (RESOURCE_MANAGER on the root), e.g.
    // "Xft.dpi:\t192\n".
    void SetResources(const std::string& text);
    // Waits for the server to have done every request so far.
    void Sync();

private:
    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
    std::uint32_t rootVisual_ = 0;
};

}  // namespace tavones::e2e
