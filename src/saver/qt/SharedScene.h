#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <xcb/xcb.h>

#include "saver/SceneBlit.h"
#include "saver/SceneMemory.h"

namespace tavones {

// The scene buffer in memory the X server shares (MIT-SHM): the server
// copies the changed parts, moved as the scroll moves them, straight from
// it into the window. The program then never copies a frame, and no
// backing store of the window's size is needed beside the scene.
//
// Works on Qt's own connection, so its requests keep their order with the
// window's. Offers no memory where the server cannot share it (a remote
// display) or where its pixels are not our 0xAARRGGBB words; the window
// then presents through its backing store.
class SharedScene final : public SceneMemory {
public:
    // None without an X connection or the extension.
    static std::unique_ptr<SharedScene> Open();
    // The same on a connection the caller keeps open while the scene lives.
    static std::unique_ptr<SharedScene> OnConnection(xcb_connection_t* connection);
    ~SharedScene() override;
    SharedScene(const SharedScene&) = delete;
    SharedScene& operator=(const SharedScene&) = delete;

    std::uint32_t* SceneBuffer(int width, int height) override;

    // Whether `window` shows our pixels as they are (24 or 32 bits deep,
    // red, green and blue where our words hold them).
    bool CanShow(std::uint32_t window);
    // Has the server copy `blits` out of the scene buffer into `window`.
    // Blits of different moves must not overlap (each shows a part of the
    // scroll of its own). The parts of one move may be copied as fewer,
    // wider rectangles within their bounding box, as the server copies those
    // for less: between its parts the window must already show what the
    // move brings there. Returns at once; the buffer must not change until
    // WaitShown.
    void Show(std::uint32_t window, const std::vector<SceneBlit>& blits);
    // Returns once the server has read what Show handed it.
    void WaitShown();
    // Whether the server's word that it has read the last Show is still
    // to be taken (by WaitShown).
    bool Showing() const { return pending_.has_value(); }

private:
    explicit SharedScene(xcb_connection_t* connection);
    void Release();

    // The rectangles of one move, sent as the clip of one image.
    struct MoveGroup {
        int Dx = 0, Dy = 0;
        std::vector<Rect> Rects;
    };
    void PutClipped(MoveGroup& group);

    xcb_connection_t* connection_;
    std::vector<MoveGroup> groups_;  // kept between frames, so showing allocates nothing
    std::size_t groupCount_ = 0;
    std::vector<xcb_rectangle_t> clip_;  // a group's rectangles as sent
    std::uint32_t segment_ = 0;  // 0: none attached
    void* memory_ = nullptr;
    int width_ = 0, height_ = 0;
    std::optional<xcb_get_input_focus_cookie_t> pending_;
    std::uint32_t window_ = 0;
    std::uint32_t gc_ = 0;
    std::uint8_t depth_ = 0;
    bool windowUsable_ = false;
};

}  // namespace tavones
