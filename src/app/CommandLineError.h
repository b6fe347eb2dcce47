#pragma once

#include <stdexcept>
#include <string>

namespace tavones {

// A long option the program cannot use; the message is one line naming the
// problem. The program prints it and ends with status 2.
class CommandLineError : public std::runtime_error {
public:
    explicit CommandLineError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tavones
