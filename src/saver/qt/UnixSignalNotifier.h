#pragma once

#include <csignal>
#include <vector>

#include <QObject>

class QSocketNotifier;

namespace tavones {

// Turns SIGTERM and SIGINT into a Qt signal on the event loop's thread, so
// the saver can close as it would on input (evolution, then saving) instead
// of dying where it stands. A handler can reach no object, so the write end
// of the pipe it writes to is the one process-wide variable here; the
// notifier owns it while it lives, and only one notifier can be active.
class UnixSignalNotifier : public QObject {
    Q_OBJECT
public:
    explicit UnixSignalNotifier(QObject* parent = nullptr);
    ~UnixSignalNotifier() override;

    // False when the pipe could not be made or another notifier is active.
    bool Active() const { return active_; }

signals:
    void Received(int signalNumber);

private:
    void ReadPipe();

    int pipe_[2] = {-1, -1};
    bool active_ = false;
    std::vector<std::pair<int, struct sigaction>> previous_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace tavones
