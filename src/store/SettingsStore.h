#pragma once

#include <optional>
#include <string_view>

#include "store/StoredValue.h"

namespace tavones {

// Where the settings persist: sections of named values. Section and value
// names compare without regard to ASCII case. A load is BeginLoad then Finds;
// a save is BeginSave, Writes, EndSave.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // Takes the stored values as they are now. Never throws: a store that
    // cannot be read holds no values.
    virtual void BeginLoad() = 0;
    // The value; none when the section or the value does not exist.
    virtual std::optional<StoredValue> Find(std::string_view section, std::string_view name) const = 0;

    // Starts a save. Throws SettingsError when the store cannot take one.
    virtual void BeginSave() = 0;
    // Stores `text` as a String value, creating the section when missing.
    // Throws SettingsError: "Failed to create key %s" (the section) or
    // "Failed to set data for '%s'" (the value).
    virtual void Write(std::string_view section, std::string_view name, std::string_view text) = 0;
    // Makes the save's writes durable. Throws SettingsError.
    virtual void EndSave() = 0;
};

}  // namespace tavones
