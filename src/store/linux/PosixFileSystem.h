#pragma once

#include "store/FileSystem.h"

namespace tavones {

// The real file system.
class PosixFileSystem : public FileSystem {
public:
    std::FILE* OpenForWriting(const std::string& path) override;
    ReadResult ReadFile(const std::string& path, std::size_t maxBytes, std::string& contents) override;
    std::string ResolvePath(const std::string& path) override;
    std::string CreateFolders(const std::string& folder) override;
    int CreateTemporary(const std::string& folder, const std::string& prefix, std::string& path) override;
    std::optional<std::uint32_t> FileMode(const std::string& path) override;
    bool SetMode(int descriptor, std::uint32_t mode) override;
    bool Write(int descriptor, const char* data, std::size_t size) override;
    bool SyncAndClose(int descriptor) override;
    bool Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;
    void SyncFolder(const std::string& folder) override;
};

}  // namespace tavones
