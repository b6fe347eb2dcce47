#include "saver/qt/SharedScene.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdlib>

#include <xcb/shm.h>
#include <QGuiApplication>

#include "gfx/RectJoin.h"
#include "saver/qt/XcbReply.h"

namespace tavones {
namespace {

// Whether pixels of `depth` on this server are 32-bit words in our byte
// order, and `visual` keeps red, green and blue where our words do.
bool MatchesOurPixels(xcb_connection_t* connection, std::uint8_t depth, xcb_visualid_t visual) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST || (depth != 24 && depth != 32)) return false;
    bool wordPixels = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem > 0; xcb_format_next(&f))
        if (f.data->depth == depth) wordPixels = f.data->bits_per_pixel == 32;
    if (!wordPixels) return false;
    for (auto s = xcb_setup_roots_iterator(setup); s.rem > 0; xcb_screen_next(&s)) {
        for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem > 0; xcb_depth_next(&d)) {
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem > 0; xcb_visualtype_next(&v)) {
                if (v.data->visual_id != visual) continue;
                return v.data->red_mask == 0xFF0000u && v.data->green_mask == 0xFF00u && v.data->blue_mask == 0xFFu;
            }
        }
    }
    return false;
}

}  // namespace

std::unique_ptr<SharedScene> SharedScene::Open() {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return OnConnection(x11 != nullptr ? x11->connection() : nullptr);
}

std::unique_ptr<SharedScene> SharedScene::OnConnection(xcb_connection_t* connection) {
    if (connection == nullptr || xcb_connection_has_error(connection) != 0) return nullptr;
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_shm_id);
    if (extension == nullptr || extension->present == 0) return nullptr;
    return std::unique_ptr<SharedScene>(new SharedScene(connection));
}

SharedScene::SharedScene(xcb_connection_t* connection) : connection_(connection) {}

SharedScene::~SharedScene() {
    Release();
    if (gc_ != 0) xcb_free_gc(connection_, gc_);
    xcb_flush(connection_);
}

void SharedScene::Release() {
    if (segment_ == 0) return;
    // The server may still be reading the old memory.
    WaitShown();
    xcb_shm_detach(connection_, segment_);
    xcb_flush(connection_);
    shmdt(memory_);
    segment_ = 0;
    memory_ = nullptr;
    width_ = height_ = 0;
}

std::uint32_t* SharedScene::SceneBuffer(int width, int height) {
    Release();
    // The protocol's coordinates are 16 bits wide.
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767) return nullptr;
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    // Readable and writable by this user only; gone once both sides detach.
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0) return nullptr;
    void* memory = shmat(id, nullptr, 0);
    if (memory == reinterpret_cast<void*>(-1)) {
        shmctl(id, IPC_RMID, nullptr);
        return nullptr;
    }
    const std::uint32_t segment = xcb_generate_id(connection_);
    // Checked: a server on another machine cannot reach the memory.
    const ReplyPtr<xcb_generic_error_t> error(xcb_request_check(
        connection_, xcb_shm_attach_checked(connection_, segment, static_cast<std::uint32_t>(id), 1)));
    shmctl(id, IPC_RMID, nullptr);
    if (error) {
        shmdt(memory);
        return nullptr;
    }
    segment_ = segment;
    memory_ = memory;
    width_ = width;
    height_ = height;
    return static_cast<std::uint32_t*>(memory);
}

bool SharedScene::CanShow(std::uint32_t window) {
    if (segment_ == 0 || window == 0) return false;
    if (window == window_) return windowUsable_;
    window_ = window;
    windowUsable_ = false;
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    const ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr));
    if (!geometry || !attributes || !MatchesOurPixels(connection_, geometry->depth, attributes->visual)) return false;
    if (gc_ != 0) xcb_free_gc(connection_, gc_);
    gc_ = xcb_generate_id(connection_);
    const std::uint32_t noExposures = 0;
    xcb_create_gc(connection_, gc_, window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    depth_ = geometry->depth;
    windowUsable_ = true;
    return true;
}

void SharedScene::Show(std::uint32_t window, const std::vector<SceneBlit>& blits) {
    if (!CanShow(window)) return;
    // One request per changed part costs the server more than the copying
    // (a frame has hundreds of small parts: energy numbers); one image per
    // move of the scroll, clipped to its parts, copies the same pixels.
    for (std::size_t g = 0; g < groupCount_; ++g) groups_[g].Rects.clear();
    groupCount_ = 0;
    for (const SceneBlit& b : blits) {
        const Rect& r = b.Dest;
        const int sourceLeft = r.Left - b.Dx, sourceTop = r.Top - b.Dy;
        if (r.Right <= r.Left || r.Bottom <= r.Top || sourceLeft < 0 || sourceTop < 0 ||
            sourceLeft + (r.Right - r.Left) > width_ || sourceTop + (r.Bottom - r.Top) > height_)
            continue;
        std::size_t g = 0;
        while (g < groupCount_ && (groups_[g].Dx != b.Dx || groups_[g].Dy != b.Dy)) ++g;
        if (g == groupCount_) {
            if (groups_.size() == groupCount_) groups_.emplace_back();
            groups_[g].Dx = b.Dx;
            groups_[g].Dy = b.Dy;
            ++groupCount_;
        }
        groups_[g].Rects.push_back(r);
    }
    for (std::size_t g = 0; g < groupCount_; ++g) PutClipped(groups_[g]);
    // A reply comes only once every request before it has been carried out.
    if (pending_) xcb_discard_reply(connection_, pending_->sequence);
    pending_ = xcb_get_input_focus(connection_);
    xcb_flush(connection_);
}

void SharedScene::PutClipped(MoveGroup& group) {
    // On Xvfb a row of a clipped copy costs the server about as much as 64
    // to 128 pixels; joining parts side by side at that price cut its time
    // by about a tenth at the default settings.
    constexpr int RowCost = 64;
    JoinForCopying(group.Rects, RowCost);
    clip_.clear();
    for (const Rect& r : group.Rects)
        clip_.push_back({static_cast<std::int16_t>(r.Left), static_cast<std::int16_t>(r.Top),
                         static_cast<std::uint16_t>(r.Right - r.Left), static_cast<std::uint16_t>(r.Bottom - r.Top)});
    // A request stays well below the core protocol's 256 KiB.
    constexpr std::size_t MaxRects = 4096;
    for (std::size_t first = 0; first < clip_.size(); first += MaxRects) {
        const std::size_t count = std::min(MaxRects, clip_.size() - first);
        const xcb_rectangle_t* rects = clip_.data() + first;
        int left = rects[0].x, top = rects[0].y;
        int right = left + rects[0].width, bottom = top + rects[0].height;
        for (std::size_t i = 1; i < count; ++i) {
            left = std::min<int>(left, rects[i].x);
            top = std::min<int>(top, rects[i].y);
            right = std::max(right, rects[i].x + rects[i].width);
            bottom = std::max(bottom, rects[i].y + rects[i].height);
        }
        // Each part's source lies within the buffer, so their bounding box's does.
        xcb_set_clip_rectangles(connection_, XCB_CLIP_ORDERING_UNSORTED, gc_, 0, 0,
                                static_cast<std::uint32_t>(count), rects);
        xcb_shm_put_image(connection_, window_, gc_, static_cast<std::uint16_t>(width_),
                          static_cast<std::uint16_t>(height_), static_cast<std::uint16_t>(left - group.Dx),
                          static_cast<std::uint16_t>(top - group.Dy), static_cast<std::uint16_t>(right - left),
                          static_cast<std::uint16_t>(bottom - top), static_cast<std::int16_t>(left),
                          static_cast<std::int16_t>(top), depth_, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment_, 0);
    }
}

void SharedScene::WaitShown() {
    if (!pending_) return;
    std::free(xcb_get_input_focus_reply(connection_, *pending_, nullptr));
    pending_.reset();
}

}  // namespace tavones
