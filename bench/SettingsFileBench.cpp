// Loading and saving the settings file, held in memory so that the figures
// are the settings code's own: the file as the program writes it, the same
// file as a person may have edited it (other case, CRLF), a first start
// (no file yet) and a megabyte of junk lines. Reports values per second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>

#include "store/SettingsFile.h"
#include "store/SettingsPersistence.h"
#include "store/SettingsTable.h"
#include "support/MemoryFileSystem.h"

namespace tavones {
namespace {

using test::MemoryFileSystem;

constexpr int Width = 1024;

// The values a load reads and a save writes.
std::int64_t ValueCount() {
    return static_cast<std::int64_t>(SaverOptionSettings().size() + SpeciesCount * SpeciesSettings().size());
}

std::string WrittenFile() {
    MemoryFileSystem fs;
    fs.EmptyIsMissing = true;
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
    fs.EmptyIsMissing = true;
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
    fs.EmptyIsMissing = true;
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
