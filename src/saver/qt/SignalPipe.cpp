/*
 * Installs SIGTERM and SIGINT handlers that write each signal's number as one byte to a
 * nonblocking pipe, whose read end an event loop polls and then drains. One atomic holds the
 * active pipe's write end: the constructor claims it only while it is free, and the destructor
 * restores the earlier handlers before releasing it and closing the pipe.
 */
#include "saver/qt/SignalPipe.h"

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace tavones {
namespace {

// Write end of the active pipe, -1 when none is active.
std::atomic<int> signalPipe{-1};

extern "C" void WriteSignalToPipe(int signalNumber) {
    // A handler may interrupt code that is about to read errno, which write can change.
    const int savedErrno = errno;
    const int fd = signalPipe.load();
    if (fd >= 0) {
        const unsigned char byte = static_cast<unsigned char>(signalNumber);
        [[maybe_unused]] const ssize_t written = write(fd, &byte, 1);
    }
    errno = savedErrno;
}

}  // namespace

SignalPipe::SignalPipe() {
    if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
        pipe_[0] = pipe_[1] = -1;
        return;
    }
    int expected = -1;
    // Only the first pipe claims the slot; a second closes its ends and stays inactive.
    if (!signalPipe.compare_exchange_strong(expected, pipe_[1])) {
        close(pipe_[0]);
        close(pipe_[1]);
        pipe_[0] = pipe_[1] = -1;
        return;
    }
    active_ = true;
    for (const int signalNumber : {SIGTERM, SIGINT}) {
        struct sigaction action {};
        action.sa_handler = WriteSignalToPipe;
        sigemptyset(&action.sa_mask);
        // Blocking calls interrupted by these signals resume instead of failing with EINTR.
        action.sa_flags = SA_RESTART;
        struct sigaction old {};
        if (sigaction(signalNumber, &action, &old) == 0) previous_.emplace_back(signalNumber, old);
    }
}

SignalPipe::~SignalPipe() {
    if (!active_) return;
    for (const auto& [signalNumber, old] : previous_) sigaction(signalNumber, &old, nullptr);
    // Cleared only after the old handlers are back, so no new handler call can write here.
    signalPipe.store(-1);
    close(pipe_[0]);
    close(pipe_[1]);
}

std::vector<int> SignalPipe::Drain() {
    std::vector<int> received;
    if (!active_) return received;
    unsigned char bytes[16];
    ssize_t count = 0;
    while ((count = read(pipe_[0], bytes, sizeof bytes)) > 0) received.insert(received.end(), bytes, bytes + count);
    return received;
}

}  // namespace tavones
