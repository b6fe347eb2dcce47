#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "store/FileSystem.h"

namespace tavones::test {

// One settings file in memory, for figures and fuzzing that should measure
// the settings code alone; a save's temporary file replaces it on rename.
// With `EmptyIsMissing`, an empty file is one not made yet (a first start).
class MemoryFileSystem : public FileSystem {
public:
    std::string File;
    std::string Pending;
    bool EmptyIsMissing = false;

    ReadResult ReadFile(const std::string&, std::size_t maxBytes, std::string& contents) override {
        if (EmptyIsMissing && File.empty()) return ReadResult::Missing;
        if (File.size() > maxBytes) return ReadResult::Failed;
        contents = File;
        return ReadResult::Read;
    }
    std::string ResolvePath(const std::string& path) override { return path; }
    std::string CreateFolders(const std::string&) override { return {}; }
    int CreateTemporary(const std::string&, const std::string&, std::string& path) override {
        path = "temporary";
        Pending.clear();
        return 3;
    }
    std::optional<std::uint32_t> FileMode(const std::string&) override { return 0600; }
    bool SetMode(int, std::uint32_t) override { return true; }
    bool Write(int, const char* data, std::size_t size) override {
        Pending.append(data, size);
        return true;
    }
    bool SyncAndClose(int) override { return true; }
    bool Rename(const std::string&, const std::string&) override {
        File.swap(Pending);
        return true;
    }
    void Remove(const std::string&) override {}
    void SyncFolder(const std::string&) override {}
    std::FILE* OpenForWriting(const std::string&) override { return nullptr; }
};

}  // namespace tavones::test
