#pragma once

#include <memory>
#include <optional>

#include <QObject>
#include <QSize>

#include "saver/qt/XcbConnection.h"

class QSocketNotifier;

namespace tavones {

// Follows a window another client owns (a screen-saver host's preview or
// hack window): its size and its end. Qt does neither for foreign windows.
class ForeignWindowWatcher : public QObject {
    Q_OBJECT
public:
    explicit ForeignWindowWatcher(XcbConnection::WindowId window, QObject* parent = nullptr);
    ~ForeignWindowWatcher() override;

    // Starts watching and returns the window's size in device pixels; none
    // when there is no such window (then nothing is watched).
    std::optional<QSize> Start();
    XcbConnection::WindowId Window() const { return window_; }

signals:
    // The window's new size in device pixels.
    void Resized(QSize size);
    // The window is gone (or the X server is); emitted once.
    void Destroyed();

private:
    void ReadEvents();

    XcbConnection::WindowId window_;
    std::unique_ptr<XcbConnection> connection_;
    QSocketNotifier* notifier_ = nullptr;
    bool gone_ = false;
};

}  // namespace tavones
