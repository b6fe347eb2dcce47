#pragma once

#include <stdexcept>
#include <string>

namespace tavones {

// A settings store that cannot be read or written as asked. The message is
// the text the user sees (without the full stop the error box adds).
class SettingsError : public std::runtime_error {
public:
    explicit SettingsError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tavones
