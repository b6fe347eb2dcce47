#pragma once

#include <memory>
#include <string>

#include "ChildProcess.h"

namespace tavones::e2e {

// An Xvfb of the test's own on a display number the server picks itself
// (so parallel tests never collide); stopped when the object goes.
class XvfbServer {
public:
    // One screen of width x height at 24 bits.
    XvfbServer(int width, int height);
    ~XvfbServer();

    bool Running() const { return !display_.empty(); }
    // ":N"
    const std::string& Display() const { return display_; }

private:
    std::unique_ptr<ChildProcess> process_;
    std::string display_;
};

}  // namespace tavones::e2e
