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

bool IsText(SettingKind kind) { return kind == SettingKind::Text || kind == SettingKind::ColorName; }

// One value, or its default when the store holds it in a form that cannot
// be read: that value alone is lost to this run, and it is noted so the save
// does not overwrite it and someone hears of it.
template <class Record, class Entry>
void ReadOrStandIn(const IniView& ini, const std::string& section, const Entry& entry, Record& record,
                   const Record& defaults, std::int32_t numberDefault, std::vector<UnreadSetting>& unread) {
    try {
        ReadValue(ini, section, entry, record, defaults, numberDefault);
    } catch (const SettingsError& error) {
        UnreadSetting missed{section, entry.Name, error.what(), 0, {}};
        if (IsText(entry.Kind)) {
            SetText(record, entry.Field, std::string(GetText(defaults, entry.Field)));
            missed.StandInText = std::string(GetText(record, entry.Field));
        } else {
            SetNumber(record, entry.Field,
                      entry.Kind == SettingKind::Boolean ? (numberDefault != 0 ? 1 : 0) : numberDefault);
            missed.StandInNumber = GetNumber(record, entry.Field);
        }
        unread.push_back(std::move(missed));
    }
}

// The value the load could not read and the run has not changed: the
// store keeps its own.
template <class Record, class Entry>
bool LeftUnread(const Settings& settings, const std::string& section, const Entry& entry, const Record& record) {
    for (const UnreadSetting& missed : settings.Unread) {
        if (missed.Section != section || missed.Name != entry.Name) continue;
        return IsText(entry.Kind) ? GetText(record, entry.Field) == missed.StandInText
                                  : GetNumber(record, entry.Field) == missed.StandInNumber;
    }
    return false;
}

template <class Record, class Entry>
void WriteValue(IniView& ini, const std::string& section, const Entry& entry, const Record& record,
                const Settings& settings) {
    if (LeftUnread(settings, section, entry, record)) return;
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
        ReadOrStandIn(ini, optionsSection, entry, settings.SaverOptions, optionDefaults, entry.Default,
                      settings.Unread);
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
            ReadOrStandIn(ini, section, *entry, record, catalogue, numberDefault, settings.Unread);
            if (entry->Kind == SettingKind::ColorName) record.HistoryColor = ResolveColorName(record.HistoryColorName);
        }
    }
}

}  // namespace

void LoadSettings(Settings& settings, SettingsStore& store, int screenWidth) {
    store.BeginLoad();
    const IniView ini(store);
    settings.Unread.clear();
    ReadAll(settings, ini, screenWidth);
    if (settings.ManagePictures) {
        for (auto& record : settings.CreatureProperties) record.Picture = std::make_shared<Bitmap>();
    }
    // Every value was read, or its default stands in for it.
    settings.SettingsLoaded = true;
}

void SaveSettings(Settings& settings, SettingsStore& store) {
    store.BeginSave();
    IniView ini(store);
    const std::string optionsSection = SaverOptionsSection;
    for (const auto& entry : SaverOptionSettings())
        WriteValue(ini, optionsSection, entry, settings.SaverOptions, settings);
    for (int i = 0; i < SpeciesCount; ++i) {
        const std::string section = SpeciesSection(i);
        tCreatureProperties& record = settings.CreatureProperties[static_cast<std::size_t>(i)];
        for (const auto& entry : SpeciesSettings()) WriteValue(ini, section, entry, record, settings);
        if (settings.ManagePictures) record.Picture.reset();
    }
    store.EndSave();
}

}  // namespace tavones
