#pragma once

#include <cstddef>
#include <string>

#include "store/FileSystem.h"
#include "store/IniDocument.h"
#include "store/SettingsStore.h"

namespace tavones {

// The settings in a text file (format: IniDocument). A load reads the file
// as it is then; a missing or unreadable file holds no values. A save reads
// the file again, changes the values it writes and keeps everything else, and
// replaces the file in one step: a temporary file in the same folder, flushed
// to the disk, renamed over the old one. A failed save leaves the old file as
// it was. A save never replaces a file that exists but cannot be read, nor
// one without write permission for its owner; the new file keeps the old
// one's permission bits (a first file gets 0600).
class SettingsFile : public SettingsStore {
public:
    // Larger files are not read (and not replaced by a save).
    static constexpr std::size_t MaxFileSize = 16u * 1024u * 1024u;

    // `fileSystem` must outlive the store.
    SettingsFile(std::string path, FileSystem& fileSystem);

    void BeginLoad() override;
    std::optional<StoredValue> Find(std::string_view section, std::string_view name) const override;
    void BeginSave() override;
    // Errors: "Failed to create key %s" for a section name a file cannot
    // hold, "Failed to set data for '%s'" for such a value name.
    void Write(std::string_view section, std::string_view name, std::string_view text) override;
    // Errors: "Failed to create key %s" with the folder that could not be
    // made, "Failed to set data for '%s'" with the file that could not be written.
    void EndSave() override;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
    FileSystem& fileSystem_;
    IniDocument document_;
};

}  // namespace tavones
