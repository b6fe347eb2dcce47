#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tavones::e2e {

// A program the test started; killed and reaped at the latest when the
// object goes.
class ChildProcess {
public:
    // Runs `argv` with this process's environment, changed by `environment`
    // (an empty value unsets the variable). Its stdout and stderr go to
    // `outputFile` when given.
    ChildProcess(const std::vector<std::string>& argv, const std::map<std::string, std::string>& environment,
                 const std::string& outputFile = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    // The exit status once it has ended within `timeout` (128 + n when
    // killed by signal n); none while it still runs.
    std::optional<int> WaitFor(std::chrono::milliseconds timeout);
    bool Running();
    void Signal(int signalNumber);

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

}  // namespace tavones::e2e
