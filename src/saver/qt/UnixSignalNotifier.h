#pragma once

#include <QObject>

#include "saver/qt/SignalPipe.h"

class QSocketNotifier;

namespace tavones {

// SIGTERM and SIGINT as a Qt signal on the event loop's thread (see
// SignalPipe); only one notifier can be active.
class UnixSignalNotifier : public QObject {
    Q_OBJECT
public:
    explicit UnixSignalNotifier(QObject* parent = nullptr);
    ~UnixSignalNotifier() override;

    // False when the pipe could not be made or another notifier is active.
    bool Active() const { return pipe_.Active(); }

signals:
    void Received(int signalNumber);

private:
    void ReadPipe();

    SignalPipe pipe_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace tavones
