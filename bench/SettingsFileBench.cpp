// Loading and saving the settings file, held in memory so that the figures
// are the settings code's own: the file as the program writes it, the same
// file as a person may have edited it (other case, CRLF), a first start
// (no file yet) and a megabyte of junk lines. Reports values per second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>

#include "store/FileSystem.h"
#include "store/SettingsFile.h"
#include "store/SettingsPersistence.h"
#include "store/SettingsTable.h"

namespace tavones {
namespace {

// One file in memory; a save's temporary file replaces it on rename.
class MemoryFileSystem : public FileSystem {
public:
    std::string File;
    std::string Pending;

    ReadResult ReadFile(const std::string&, std::size_t maxBytes, std::string& contents) override {
        if (File.empty()) return ReadResult::Missing;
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

constexpr int Width = 1024;

// The values a load reads and a save writes.
std::int64_t ValueCount() {
    return static_cast<std::int64_t>(SaverOptionSettings().size() + SpeciesCount * SpeciesSettings().size());
}

std::string WrittenFile() {
    MemoryFileSystem fs;
    SettingsFile file("settings.ini", fs);
    Settings settings;
    LoadSettings(settings, file, Width);
    SaveSettings(settings, file);
    return fs.File;
}

// Names in lower case, every line ending in CRLF.
std::string EditedFile() {
    std::string edited;
    bool inName = true;
    for (const char c : WrittenFile()) {
        if (c == '\n') {
            edited += "\r\n";
            inName = true;
            continue;
        }
        if (c == '=') inName = false;
        edited += inName && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return edited;
}

std::string JunkFile() {
    std::string junk = "[Saver Options]\n";
    while (junk.size() < (1u << 20)) junk += "; not a value\nno equals sign\n=no name\n[broken\n";
    return junk;
}

void RunLoad(benchmark::State& state, const std::string& contents) {
    MemoryFileSystem fs;
    fs.File = contents;
    SettingsFile file("settings.ini", fs);
    Settings settings;
    for (auto _ : state) {
        LoadSettings(settings, file, Width);
        benchmark::DoNotOptimize(settings.SaverOptions.TimerTick);
    }
    state.SetItemsProcessed(state.iterations() * ValueCount());
}

// A load and a save of the same settings, as a run of the program does; the
// file stays as it was.
void RunLoadAndSave(benchmark::State& state, const std::string& contents) {
    MemoryFileSystem fs;
    fs.File = contents;
    SettingsFile file("settings.ini", fs);
    Settings settings;
    for (auto _ : state) {
        LoadSettings(settings, file, Width);
        SaveSettings(settings, file);
        if (contents.empty()) fs.File.clear();
    }
    state.SetItemsProcessed(state.iterations() * 2 * ValueCount());
}

void BM_LoadWrittenFile(benchmark::State& s) { RunLoad(s, WrittenFile()); }
void BM_LoadEditedFile(benchmark::State& s) { RunLoad(s, EditedFile()); }
void BM_LoadJunkMegabyte(benchmark::State& s) { RunLoad(s, JunkFile()); }
void BM_LoadAndSaveWrittenFile(benchmark::State& s) { RunLoadAndSave(s, WrittenFile()); }
void BM_LoadAndSaveEditedFile(benchmark::State& s) { RunLoadAndSave(s, EditedFile()); }
void BM_LoadAndSaveFirstStart(benchmark::State& s) { RunLoadAndSave(s, {}); }

BENCHMARK(BM_LoadWrittenFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadEditedFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadJunkMegabyte)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadAndSaveWrittenFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadAndSaveEditedFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadAndSaveFirstStart)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavones
