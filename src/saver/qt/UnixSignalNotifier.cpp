#include "saver/qt/UnixSignalNotifier.h"

#include <QSocketNotifier>

namespace tavones {

UnixSignalNotifier::UnixSignalNotifier(QObject* parent) : QObject(parent) {
    if (!pipe_.Active()) return;
    notifier_ = new QSocketNotifier(pipe_.FileDescriptor(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &UnixSignalNotifier::ReadPipe);
}

UnixSignalNotifier::~UnixSignalNotifier() {
    // Off the event loop before the pipe it watches closes.
    delete notifier_;
}

void UnixSignalNotifier::ReadPipe() {
    for (const int signalNumber : pipe_.Drain()) emit Received(signalNumber);
}

}  // namespace tavones
