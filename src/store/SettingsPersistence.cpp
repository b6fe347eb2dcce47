#include "store/SettingsPersistence.h"

#include <memory>

#include "gfx/Bitmap.h"
#include "store/ColorNames.h"
#include "store/Defaults.h"
#include "store/IniView.h"
#include "store/SettingsError.h"
#include "store/SettingsTable.h"

namespace tavones {
namespace {

template <class Record, class Entry>
void ReadValue(const IniView& ini, const std::string& section, const Entry& entry, Record& record,
               const Record& defaults, std::int32_t numberDefault) {
    switch (entry.Kind) {
        case SettingKind::Integer:
        case SettingKind::ColorValue:
            SetNumber(record, entry.Field, ini.ReadInteger(section, entry.Name, numberDefault));
            break;
        case SettingKind::Boolean:
            SetNumber(record, entry.Field, ini.ReadBool(section, entry.Name, numberDefault != 0) ? 1 : 0);
            break;
        case SettingKind::Text:
        case SettingKind::ColorName:
            SetText(record, entry.Field, ini.ReadString(section, entry.Name, GetText(defaults, entry.Field)));
            break;
    }
}

template <class Record, class Entry>
void WriteValue(IniView& ini, const std::string& section, const Entry& entry, const Record& record) {
    switch (entry.Kind) {
        case SettingKind::Integer:
        case SettingKind::ColorValue:
            ini.WriteInteger(section, entry.Name, GetNumber(record, entry.Field));
            break;
        case SettingKind::Boolean:
            ini.WriteBool(section, entry.Name, GetNumber(record, entry.Field) != 0);
            break;
        case SettingKind::Text:
        case SettingKind::ColorName:
            ini.WriteString(section, entry.Name, GetText(record, entry.Field));
            break;
    }
}

void ReadAll(Settings& settings, const IniView& ini, int screenWidth) {
    const std::string optionsSection = SaverOptionsSection;
    const tSaverOptions& optionDefaults = DefaultSaverOptions();
    for (const auto& entry : SaverOptionSettings()) {
        ReadValue(ini, optionsSection, entry, settings.SaverOptions, optionDefaults, entry.Default);
        if (entry.RefreshesAnyOverlay) UpdateAnyOverlay(settings.SaverOptions);
    }
    for (int i = 0; i < SpeciesCount; ++i) {
        const std::string section = SpeciesSection(i);
        const tCreatureProperties& catalogue = DefaultCreatureProperties()[static_cast<std::size_t>(i)];
        tCreatureProperties& record = settings.CreatureProperties[static_cast<std::size_t>(i)];
        record.Index = catalogue.Index;
        for (const SpeciesSetting* entry : SpeciesReadOrder()) {
            std::int32_t numberDefault = GetNumber(catalogue, entry->Field);
            if (entry->Default == SpeciesDefault::ScaledByWidth)
                numberDefault = ScaledStartingCount(numberDefault, screenWidth);
            ReadValue(ini, section, *entry, record, catalogue, numberDefault);
            if (entry->Kind == SettingKind::ColorName) record.HistoryColor = ResolveColorName(record.HistoryColorName);
        }
    }
}

}  // namespace

void LoadSettings(Settings& settings, SettingsStore& store, int screenWidth) {
    store.BeginLoad();
    const IniView ini(store);
    bool complete = true;
    try {
        ReadAll(settings, ini, screenWidth);
    } catch (const SettingsError&) {
        complete = false;
    }
    if (settings.ManagePictures) {
        for (auto& record : settings.CreatureProperties) record.Picture = std::make_shared<Bitmap>();
    }
    settings.SettingsLoaded = complete;
}

void SaveSettings(Settings& settings, SettingsStore& store) {
    store.BeginSave();
    IniView ini(store);
    const std::string optionsSection = SaverOptionsSection;
    for (const auto& entry : SaverOptionSettings()) WriteValue(ini, optionsSection, entry, settings.SaverOptions);
    for (int i = 0; i < SpeciesCount; ++i) {
        const std::string section = SpeciesSection(i);
        tCreatureProperties& record = settings.CreatureProperties[static_cast<std::size_t>(i)];
        for (const auto& entry : SpeciesSettings()) WriteValue(ini, section, entry, record);
        if (settings.ManagePictures) record.Picture.reset();
    }
    store.EndSave();
}

}  // namespace tavones
