#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/SettingsStore.h"

namespace tavones {

// The settings in the registry: under `root`, the key `keyPath` (by default
// HKEY_CURRENT_USER, "software\zandrel\Tavones Daro"), one subkey per
// section, every value written as text (REG_SZ, UTF-16). Loads read the
// values one by one as asked; a value of another type than REG_SZ or
// REG_EXPAND_SZ comes back as not text, which stops the load.
//
// A save never leaves half-written settings behind. BeginSave copies the key
// whole (unknown values and subkeys included) to the sibling key
// "<name>.new"; EndSave makes the writes there, flushes it, then deletes the
// key and renames the copy into its place. A failure before the swap deletes
// the copy and leaves the key as it was. A process that dies between the
// delete and the rename leaves only a complete copy, which the next load or
// save renames into place; a copy found beside the key is a save that died
// half-way, and is deleted.
class RegistrySettingsStore : public SettingsStore {
public:
    static constexpr const wchar_t* DefaultKeyPath = L"software\\zandrel\\Tavones Daro";
    // Longer data is not read (the value counts as missing).
    static constexpr DWORD MaxValueBytes = 16u * 1024u * 1024u;

    explicit RegistrySettingsStore(HKEY root = HKEY_CURRENT_USER, std::wstring keyPath = DefaultKeyPath);
    ~RegistrySettingsStore() override = default;

    void BeginLoad() override;
    std::optional<StoredValue> Find(std::string_view section, std::string_view name) const override;
    void BeginSave() override;
    // Errors: "Failed to create key %s" for a section name that is not one
    // subkey's name, "Failed to set data for '%s'" for a value name the
    // registry cannot hold.
    void Write(std::string_view section, std::string_view name, std::string_view text) override;
    // Errors: "Failed to create key %s" and "Failed to set data for '%s'" as
    // the registry refuses a section or a value; the old settings stay.
    void EndSave() override;

protected:
    // Sets one REG_SZ value (data with its terminating NUL); a registry error
    // code. Tests make chosen writes fail here.
    virtual LONG SetValue(HKEY section, const std::wstring& name, const std::wstring& data);

private:
    struct PendingWrite {
        std::wstring Section;
        std::wstring Name;
        std::wstring Text;
        std::string SectionUtf8;
        std::string NameUtf8;
    };

    // Completes or discards what a save that died left behind.
    void RecoverInterruptedSave();
    std::wstring CopyPath() const { return keyPath_ + L".new"; }

    HKEY root_;
    std::wstring keyPath_;
    std::wstring parentPath_;  // the key's parent, empty for a key at the root
    std::wstring keyName_;     // the key's last component
    std::vector<PendingWrite> pending_;
};

}  // namespace tavones
