#pragma once

#include "store/FileSystem.h"

namespace tavones {

// Files through the Win32 API, for --settings FILE. Paths are UTF-8; a
// resolved path uses '/' between its folders, which Windows takes as well
// as '\'. Descriptors are C run-time descriptors over Win32 handles.
// Windows keeps no permission bits: a file is 0600, or 0400 when it is
// read-only, and setting a mode changes nothing. A rename replaces the old
// file in one step and is written through to the disk.
class Win32FileSystem final : public FileSystem {
public:
    ReadResult ReadFile(const std::string& path, std::size_t maxBytes, std::string& contents) override;
    std::string ResolvePath(const std::string& path) override;
    std::string CreateFolders(const std::string& folder) override;
    int CreateTemporary(const std::string& folder, const std::string& prefix, std::string& path) override;
    std::optional<std::uint32_t> FileMode(const std::string& path) override;
    bool SetMode(int, std::uint32_t) override { return true; }
    bool Write(int descriptor, const char* data, std::size_t size) override;
    bool SyncAndClose(int descriptor) override;
    bool Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;
    // MOVEFILE_WRITE_THROUGH already made the rename durable.
    void SyncFolder(const std::string&) override {}
    // By the UTF-16 path: the narrow C calls would read a UTF-8 path in the
    // system's code page.
    std::FILE* OpenForWriting(const std::string& path) override;
};

}  // namespace tavones
