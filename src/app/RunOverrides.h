#pragma once

#include <cstdint>
#include <vector>

#include "app/CommandLine.h"
#include "store/SaverOptionSetting.h"
#include "store/SaverOptions.h"

namespace tavones {

// Saver options set from the command line for one run. They change the
// working copy while the run lasts; before the settings are saved, the
// values they replaced go back, so the file keeps its own values (and
// whatever the run itself changed elsewhere, such as evolved species).
class RunOverrides {
public:
    // Sets each override in `options`; a later one for the same value wins.
    // Overrides of unknown values or sections, or whose text is not a
    // number, are skipped.
    void Apply(const std::vector<CommandLine::SettingOverride>& overrides, tSaverOptions& options);
    // Puts back what Apply replaced; nothing is left to restore afterwards.
    void Restore(tSaverOptions& options);

private:
    struct Replaced {
        const SaverOptionSetting* Setting;
        std::int32_t Value;
    };
    std::vector<Replaced> replaced_;  // first replacement of each value only
};

}  // namespace tavones
