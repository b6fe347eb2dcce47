#include "app/DataModule.h"

#include "app/DetectSystem.h"
#include "store/SettingsPersistence.h"

namespace tavones {

DataModule::DataModule(const StartupState& startup, PlatformServices& platform, std::unique_ptr<SettingsStore> store,
                       int screenWidth, bool saveAtEnd)
    : startup_(startup), platform_(platform), store_(std::move(store)), saveAtEnd_(saveAtEnd) {
    DetectSystem(startup_, platform_);
    settings_.ManagePictures = true;
    LoadSettings(settings_, *store_, screenWidth);
    settings_.ManagePictures = false;
    platform_.SetScreenSaverRunning(true);
}

DataModule::~DataModule() {
    if (!finished_) platform_.SetScreenSaverRunning(false);
}

void DataModule::ApplyOverrides(const std::vector<CommandLine::SettingOverride>& overrides) {
    overrides_.Apply(overrides, settings_.SaverOptions);
}

void DataModule::Finish() {
    if (finished_) return;
    finished_ = true;
    platform_.SetScreenSaverRunning(false);
    overrides_.Restore(settings_.SaverOptions);
    settings_.ManagePictures = true;
    if (saveAtEnd_) SaveSettings(settings_, *store_);
}

}  // namespace tavones
