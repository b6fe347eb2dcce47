#pragma once

#include <optional>

#include "options/ControlTable.h"

namespace tavones {

// Where each named control of the settings dialog lives in the dialog's
// templates: its resource id, 0 for the controls the dialog keeps hidden
// (the picture index and the history colour text, which only hold values).
int ResourceIdOf(ControlId id);
// The named control with resource id `resourceId`, if any.
std::optional<ControlId> ControlOfResource(int resourceId);

}  // namespace tavones
