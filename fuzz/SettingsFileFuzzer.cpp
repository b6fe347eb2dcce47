// Any bytes as a settings file: loading never fails or misbehaves, and what
// a save writes loads back to the same settings, byte for byte in every text.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "store/FileSystem.h"
#include "store/SettingsFile.h"
#include "store/SettingsPersistence.h"

namespace {

using tavones::FileSystem;

// One file in memory; a save's temporary file replaces it on rename.
class MemoryFileSystem : public FileSystem {
public:
    std::string File;
    std::string Pending;

    ReadResult ReadFile(const std::string&, std::size_t maxBytes, std::string& contents) override {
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

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemoryFileSystem fs;
    fs.File.assign(reinterpret_cast<const char*>(data), size);
    tavones::SettingsFile file("settings.ini", fs);

    // Pictures stay off: loading only makes empty ones, which are no part of
    // the file.
    tavones::Settings settings;
    const int width = size > 0 ? 512 + data[0] * 8 : 1024;
    tavones::LoadSettings(settings, file, width);
    Check(settings.SettingsLoaded);  // a file holds only text values

    // The input itself as a text value: every byte but NUL must survive.
    std::string text;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty() && text.size() < 4096) {
        const std::size_t run = std::min({rest.find('\0'), rest.size(), 4096 - text.size()});
        text.append(rest.substr(0, run));
        rest.remove_prefix(std::min(run + 1, rest.size()));
    }
    settings.CreatureProperties[0].Description = text;
    settings.CreatureProperties[11].FoodList = text;

    tavones::SaveSettings(settings, file);
    const std::string saved = fs.File;
    tavones::Settings loaded;
    tavones::LoadSettings(loaded, file, width);
    Check(loaded.SettingsLoaded);
    Check(loaded.SaverOptions == settings.SaverOptions);
    Check(loaded.CreatureProperties == settings.CreatureProperties);

    // Saving what was loaded changes nothing.
    tavones::SaveSettings(loaded, file);
    Check(fs.File == saved);
    return 0;
}
