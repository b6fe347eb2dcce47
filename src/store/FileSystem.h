#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace tavones {

// The file operations a settings file needs, so a test can make any of them
// fail. Paths are byte strings as the system takes them.
class FileSystem {
public:
    enum class ReadResult { Read, Missing, Failed };

    virtual ~FileSystem() = default;

    // Reads a whole file into `contents`. Missing: no such file (or a
    // folder on the way is not one). Failed: any other error, or a file
    // longer than `maxBytes`.
    virtual ReadResult ReadFile(const std::string& path, std::size_t maxBytes, std::string& contents) = 0;
    // `path` with symbolic links resolved when it exists; else `path`.
    virtual std::string ResolvePath(const std::string& path) = 0;
    // Makes `folder` and the folders above it that are missing (mode 0700).
    // Returns the first folder that could not be made; empty on success.
    virtual std::string CreateFolders(const std::string& folder) = 0;
    // Creates a new, empty file in `folder` whose name starts with `prefix`;
    // returns its descriptor and sets `path`, or -1.
    virtual int CreateTemporary(const std::string& folder, const std::string& prefix, std::string& path) = 0;
    // The permission bits (07777) of the file at `path`, links followed;
    // nothing when there is no such file.
    virtual std::optional<std::uint32_t> FileMode(const std::string& path) = 0;
    // Sets the permission bits of an open file.
    virtual bool SetMode(int descriptor, std::uint32_t mode) = 0;
    // Writes all of `size` bytes.
    virtual bool Write(int descriptor, const char* data, std::size_t size) = 0;
    // Flushes to the disk and closes; the descriptor is closed either way.
    virtual bool SyncAndClose(int descriptor) = 0;
    // Replaces `to` by `from` in one step.
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    virtual void Remove(const std::string& path) = 0;
    // Makes a rename inside `folder` durable; failures are ignored.
    virtual void SyncFolder(const std::string& folder) = 0;
    // Creates (or empties) the file at `path` for writing bytes as they are
    // (no newline translation); null when it cannot. The caller closes it.
    virtual std::FILE* OpenForWriting(const std::string& path) = 0;
};

}  // namespace tavones
