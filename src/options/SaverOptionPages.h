#pragma once

#include <cstdint>

#include "options/ControlTable.h"
#include "store/Settings.h"

namespace tavones {

class FormControls;
class OptionsView;

// The saver-option pages (Appearance and General): the settings' saver
// options shown and taken back, and the rows greyed by their check boxes.
class SaverOptionPages {
public:
    SaverOptionPages(Settings& settings, FormControls& controls, OptionsView& view);

    void SetLimits();
    // The saver options into the pages, and the greyed rows to match.
    void Show();
    // The pages into the saver options, as OK takes them.
    void Store();
    void ShowRequiredPopulation();

    // Handlers.
    void Check_ShowActivityClick();
    void Check_VertScrollClick();
    void Check_HorizScrollClick();
    void Check_AutoRecreateClick();
    void BtnSelBackColorClick();
    void BtnSelTextColorClick();
    void BtnSelLineColorClick();

private:
    void UpdateScrollSpeed();
    void SelectSwatchColor(ControlId swatch);
    // Sum of all twelve starting counts (64 bits: settings files are not trusted).
    std::int64_t RequiredPopulation() const;

    Settings& settings_;
    FormControls& controls_;
    OptionsView& view_;
};

}  // namespace tavones
