#pragma once

#include <memory>

#include "app/CommandLine.h"
#include "app/PlatformServices.h"
#include "app/RunOverrides.h"
#include "app/StartupState.h"
#include "store/Settings.h"
#include "store/SettingsStore.h"

namespace tavones {

// The settings' life for one run: made before any window, finished after
// the last one closes.
class DataModule {
public:
    // Detects the system, loads the settings (every species gets a Picture;
    // missing starting counts scale to `screenWidth`) and marks the screen
    // saver running. `platform` must outlive the module. `saveAtEnd`: false
    // for the preview (and headless runs without --save).
    DataModule(const StartupState& startup, PlatformServices& platform, std::unique_ptr<SettingsStore> store,
               int screenWidth, bool saveAtEnd);
    // Without Finish (the run ended by an exception): clears the running
    // flag and saves nothing.
    ~DataModule();
    DataModule(const DataModule&) = delete;
    DataModule& operator=(const DataModule&) = delete;

    // Sets saver options for this run only (the command line's overrides);
    // Finish puts the loaded values back before it saves.
    void ApplyOverrides(const std::vector<CommandLine::SettingOverride>& overrides);

    // Clears the running flag and, when saving at the end, saves the
    // settings and frees the pictures. Throws SettingsError when the save
    // fails; the error box shows its message with a full stop added.
    void Finish();
    // The run never started (its window could not be made): Finish then
    // saves nothing, so the settings stay exactly as they were.
    void SaveNothing() { saveAtEnd_ = false; }

    Settings& CurrentSettings() { return settings_; }
    const StartupState& Startup() const { return startup_; }
    PlatformServices& Platform() { return platform_; }
    SettingsStore& Store() { return *store_; }

private:
    StartupState startup_;
    PlatformServices& platform_;
    std::unique_ptr<SettingsStore> store_;
    Settings settings_;
    RunOverrides overrides_;
    bool saveAtEnd_;
    bool finished_ = false;
};

}  // namespace tavones
