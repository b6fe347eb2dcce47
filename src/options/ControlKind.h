#pragma once

#include "options/ControlId.h"

namespace tavones {

// The kind of a named control: which fields of its state a view shows.
enum class ControlKind {
    PageControl,
    Button,
    CheckBox,
    Label,
    ColorSwatch,
    Slider,
    SpinEdit,
    Edit,
    DropDown,
    List,
    Picture,
    Panel,
};

ControlKind KindOf(ControlId id);

}  // namespace tavones
