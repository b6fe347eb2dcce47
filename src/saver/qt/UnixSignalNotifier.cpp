#include "saver/qt/UnixSignalNotifier.h"

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace tavones {
namespace {

// Write end of the active notifier's pipe, -1 when none is active.
std::atomic<int> signalPipe{-1};

extern "C" void WriteSignalToPipe(int signalNumber) {
    const int savedErrno = errno;
    const int fd = signalPipe.load();
    if (fd >= 0) {
        const unsigned char byte = static_cast<unsigned char>(signalNumber);
        [[maybe_unused]] const ssize_t written = write(fd, &byte, 1);
    }
    errno = savedErrno;
}

}  // namespace

UnixSignalNotifier::UnixSignalNotifier(QObject* parent) : QObject(parent) {
    if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
        pipe_[0] = pipe_[1] = -1;
        return;
    }
    int expected = -1;
    if (!signalPipe.compare_exchange_strong(expected, pipe_[1])) {
        close(pipe_[0]);
        close(pipe_[1]);
        pipe_[0] = pipe_[1] = -1;
        return;
    }
    active_ = true;
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &UnixSignalNotifier::ReadPipe);
    for (const int signalNumber : {SIGTERM, SIGINT}) {
        struct sigaction action {};
        action.sa_handler = WriteSignalToPipe;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        struct sigaction old {};
        if (sigaction(signalNumber, &action, &old) == 0) previous_.emplace_back(signalNumber, old);
    }
}

UnixSignalNotifier::~UnixSignalNotifier() {
    if (!active_) return;
    for (const auto& [signalNumber, old] : previous_) sigaction(signalNumber, &old, nullptr);
    signalPipe.store(-1);
    close(pipe_[0]);
    close(pipe_[1]);
}

void UnixSignalNotifier::ReadPipe() {
    unsigned char bytes[16];
    ssize_t count = 0;
    while ((count = read(pipe_[0], bytes, sizeof bytes)) > 0) {
        for (ssize_t i = 0; i < count; ++i) emit Received(bytes[i]);
    }
}

}  // namespace tavones
