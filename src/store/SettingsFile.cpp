#include "store/SettingsFile.h"

#include <utility>

#include "store/SettingsError.h"

namespace tavones {
namespace {

constexpr std::uint32_t OwnerWrite = 0200;
// Of the old file's mode, a save keeps the permissions; set-id and sticky
// bits are not carried over to a file the program writes.
constexpr std::uint32_t PermissionBits = 0777;
// A new file holds the user's settings only.
constexpr std::uint32_t NewFileMode = 0600;

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string FileNameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

SettingsFile::SettingsFile(std::string path, FileSystem& fileSystem)
    : path_(std::move(path)), fileSystem_(fileSystem) {}

void SettingsFile::BeginLoad() {
    std::string contents;
    if (fileSystem_.ReadFile(path_, MaxFileSize, contents) != FileSystem::ReadResult::Read) contents.clear();
    document_.Read(std::move(contents));
}

std::optional<StoredValue> SettingsFile::Find(std::string_view section, std::string_view name) const {
    const std::string* value = document_.Find(section, name);
    if (value == nullptr) return std::nullopt;
    return StoredValue{StoredValue::Type::String, *value};
}

void SettingsFile::BeginSave() {
    std::string contents;
    const auto result = fileSystem_.ReadFile(path_, MaxFileSize, contents);
    if (result == FileSystem::ReadResult::Failed) throw SettingsError("Failed to set data for '" + path_ + "'");
    // A save right after a load of the same file starts from what the load read.
    if (!document_.IsReadOf(contents)) document_.Read(std::move(contents));
}

void SettingsFile::Write(std::string_view section, std::string_view name, std::string_view text) {
    if (document_.Set(section, name, text)) return;
    if (!IniDocument::ValidSectionName(section)) throw SettingsError("Failed to create key " + std::string(section));
    throw SettingsError("Failed to set data for '" + std::string(name) + "'");
}

void SettingsFile::EndSave() {
    // Through a symbolic link to the file it names, so the link survives.
    const std::string target = fileSystem_.ResolvePath(path_);
    const std::string folder = FolderOf(target);
    const std::string failedFolder = fileSystem_.CreateFolders(folder);
    if (!failedFolder.empty()) throw SettingsError("Failed to create key " + failedFolder);

    const auto failed = [this] { return SettingsError("Failed to set data for '" + path_ + "'"); };
    // The owner's write bit, not whether a write would succeed: the owner
    // made the file read-only, and root could replace it anyway.
    const std::optional<std::uint32_t> oldMode = fileSystem_.FileMode(target);
    if (oldMode && (*oldMode & OwnerWrite) == 0) throw failed();
    std::string temporary;
    const int fd = fileSystem_.CreateTemporary(folder, "." + FileNameOf(target) + ".", temporary);
    if (fd < 0) throw failed();
    const std::string text = document_.Serialize();
    const bool written = fileSystem_.Write(fd, text.data(), text.size());
    const bool modeSet = fileSystem_.SetMode(fd, oldMode ? *oldMode & PermissionBits : NewFileMode);
    const bool synced = fileSystem_.SyncAndClose(fd);
    if (!written || !modeSet || !synced || !fileSystem_.Rename(temporary, target)) {
        fileSystem_.Remove(temporary);
        throw failed();
    }
    fileSystem_.SyncFolder(folder);
}

}  // namespace tavones
