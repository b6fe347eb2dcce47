/*
 * Watches a window owned by another X client over a separate XCB connection. Start subscribes to
 * structure events and then reads the initial size. After that, a socket notifier calls ReadEvents
 * whenever the connection has data. ReadEvents drains every queued event and turns the batch into
 * at most one Resized or Destroyed signal.
 */
#include "saver/qt/ForeignWindowWatcher.h"

#include <QSocketNotifier>

#include <xcb/xcb.h>

namespace tavones {

ForeignWindowWatcher::ForeignWindowWatcher(XcbConnection::WindowId window, QObject* parent)
    : QObject(parent), window_(window) {}

ForeignWindowWatcher::~ForeignWindowWatcher() = default;

std::optional<QSize> ForeignWindowWatcher::Start() {
    connection_ = XcbConnection::Open();
    // Watch first, then read the size, so no resize falls between the two.
    if (!connection_ || !connection_->WatchStructure(window_)) return std::nullopt;
    const std::optional<XcbConnection::PixelSize> size = connection_->WindowSize(window_);
    if (!size) return std::nullopt;
    notifier_ = new QSocketNotifier(connection_->FileDescriptor(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ForeignWindowWatcher::ReadEvents);
    return QSize(size->Width, size->Height);
}

void ForeignWindowWatcher::ReadEvents() {
    std::optional<QSize> newSize;
    bool destroyed = false;
    while (XcbConnection::Event event = connection_->PollEvent()) {
        // The top bit of the response type only marks events sent by another client, so it is
        // masked off to match both kinds.
        switch (event->response_type & 0x7f) {
            case XCB_CONFIGURE_NOTIFY: {
                const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event.get());
                // Only the last configure event of a batch counts, so several resizes in one batch
                // yield a single Resized.
                if (configure->window == window_) newSize = QSize(configure->width, configure->height);
                break;
            }
            case XCB_DESTROY_NOTIFY: {
                const auto* destroy = reinterpret_cast<const xcb_destroy_notify_event_t*>(event.get());
                if (destroy->window == window_) destroyed = true;
                break;
            }
            default:
                break;
        }
    }
    if (connection_->Broken()) destroyed = true;
    // Once Destroyed has been emitted nothing more is emitted, even if the notifier fires again.
    if (gone_) return;
    if (destroyed) {
        gone_ = true;
        // The notifier is disabled so a dead connection stops waking this object.
        notifier_->setEnabled(false);
        emit Destroyed();
        return;
    }
    if (newSize) emit Resized(*newSize);
}

}  // namespace tavones
