#pragma once

#include <optional>
#include <span>

#include "options/ControlTable.h"

namespace tavones {

// The dialog's pages, as far as access keys tell them apart.
enum class OptionsPage { SaverAppearance, SaverGeneral, SpeciesAppearance, SpeciesSettings, SpeciesDiet };

// One access key (Alt+letter) of a page and the control it reaches: an
// edit, spin edit, slider, list or drop-down takes the focus, a button is
// pressed, a check box toggled.
struct PageAccessKey {
    char Key;  // an upper-case letter
    ControlId Target;
};

// What a key does on the page shown: reach a control, or show a tab (a
// page control and its page). A tab already shown takes the key and does
// nothing more, so a key that names a tab never falls through to a button.
struct AccessTarget {
    ControlId Control;
    int Page = -1;  // the tab's page when Control is a page control
};

// One table for every view. Each page's own keys come first, then the
// tabs inside its group, then the outer tabs, then the dialog's buttons
// (Defaults, Help); no page gives one key to two controls.
std::span<const PageAccessKey> AccessKeysOf(OptionsPage page);

// The tabs of a page control, by access key: page index, or -1.
int TabWithAccessKey(ControlId pageControl, char key);

// What Alt+`key` (any case) reaches on `shown`; none when nothing carries it.
std::optional<AccessTarget> ResolveAccessKey(char key, OptionsPage shown);

}  // namespace tavones
