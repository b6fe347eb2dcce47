#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/SettingsStore.h"

namespace tavones {

// Typed reads and writes over a settings store, every value kept as text.
class IniView {
public:
    explicit IniView(SettingsStore& store) : store_(store) {}

    // The value's text up to its first NUL, or `fallback` when it does not
    // exist. Throws SettingsError "Invalid data type for '%s'" for a value
    // that is not text.
    std::string ReadString(std::string_view section, std::string_view name, std::string_view fallback) const;
    // ReadString parsed by the program's integer rule; `fallback` when the
    // value does not exist or is not an integer (empty text included).
    std::int32_t ReadInteger(std::string_view section, std::string_view name, std::int32_t fallback) const;
    // ReadInteger with 1 or 0 as the fallback; any non-zero integer is true.
    bool ReadBool(std::string_view section, std::string_view name, bool fallback) const;

    void WriteString(std::string_view section, std::string_view name, std::string_view text);
    void WriteInteger(std::string_view section, std::string_view name, std::int32_t value);
    void WriteBool(std::string_view section, std::string_view name, bool value);

private:
    // The text up to its first NUL; none when the value does not exist.
    std::optional<std::string> ReadText(std::string_view section, std::string_view name) const;

    SettingsStore& store_;
};

}  // namespace tavones
