#include "app/RunOverrides.h"

#include <algorithm>

#include "store/SettingsTable.h"
#include "util/Text.h"

namespace tavones {

void RunOverrides::Apply(const std::vector<CommandLine::SettingOverride>& overrides, tSaverOptions& options) {
    for (const auto& override : overrides) {
        if (override.Section != SaverOptionsSection) continue;
        const SaverOptionSetting* setting = FindSaverOptionSetting(override.Name);
        const auto value = TryParseInt(override.Value);
        if (setting == nullptr || !value) continue;
        const bool seen = std::any_of(replaced_.begin(), replaced_.end(),
                                      [&](const Replaced& entry) { return entry.Setting == setting; });
        if (!seen) replaced_.push_back({setting, GetNumber(options, setting->Field)});
        SetNumber(options, setting->Field, *value);
    }
    UpdateAnyOverlay(options);
}

void RunOverrides::Restore(tSaverOptions& options) {
    for (const auto& entry : replaced_) SetNumber(options, entry.Setting->Field, entry.Value);
    if (!replaced_.empty()) UpdateAnyOverlay(options);
    replaced_.clear();
}

}  // namespace tavones
