#pragma once

#include <csignal>
#include <utility>
#include <vector>

namespace tavones {

// Turns SIGTERM and SIGINT into bytes on a pipe an event loop watches, so
// the saver can close as it would on input (evolution, then saving) instead
// of dying where it stands. A handler can reach no object, so the write end
// of the pipe it writes to is the one process-wide variable here; the pipe
// owns it while it lives, and only one pipe can be active.
class SignalPipe {
public:
    SignalPipe();
    ~SignalPipe();
    SignalPipe(const SignalPipe&) = delete;
    SignalPipe& operator=(const SignalPipe&) = delete;

    // False when the pipe could not be made or another one is active.
    bool Active() const { return active_; }
    // Readable when signals have arrived; -1 when not active.
    int FileDescriptor() const { return pipe_[0]; }
    // The signals that arrived since the last call, oldest first.
    std::vector<int> Drain();

private:
    int pipe_[2] = {-1, -1};
    bool active_ = false;
    std::vector<std::pair<int, struct sigaction>> previous_;
};

}  // namespace tavones
