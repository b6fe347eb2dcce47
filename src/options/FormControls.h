#pragma once

#include <array>
#include <string>
#include <vector>

#include "options/ControlState.h"
#include "options/ControlTable.h"
#include "store/DialogLimits.h"

namespace tavones {

class OptionsView;

// What runs when a control's value changes from the presenter's side.
class ControlHandlers {
public:
    virtual void RunClick(ControlId id) = 0;   // a check box ticked or unticked
    virtual void RunChange(ControlId id) = 0;  // a slider, spin edit or edit changed

protected:
    ~ControlHandlers() = default;
};

// The state of every named control. As a form does, setting a control to a
// different value here shows it in the view and runs that control's click or
// change handler; choosing a drop-down item or a page runs nothing.
class FormControls {
public:
    FormControls(OptionsView& view, ControlHandlers& handlers);

    const ControlState& State(ControlId id) const { return states_[Slot(id)]; }
    // For changes that run no handler; Changed() then shows them.
    ControlState& Control(ControlId id) { return states_[Slot(id)]; }
    int SpinValue(ControlId id) const { return State(id).SpinValue(); }

    void Changed(ControlId id);
    void Focus(ControlId id);

    void SetEnabled(ControlId id, bool enabled);
    void SetVisible(ControlId id, bool visible);
    void SetChecked(ControlId id, bool checked);
    void SetPosition(ControlId id, long long position);
    void SetSpinValue(ControlId id, long long value);
    void SetText(ControlId id, const std::string& text);
    void SetColor(ControlId id, TColor color);
    void SetItems(ControlId id, std::vector<ListItem> items);
    void SetItemIndex(ControlId id, int index);
    void SetLimits(ControlId id, int min, int max);
    void SetLimits(ControlId id, const DialogLimits& limits);

private:
    static std::size_t Slot(ControlId id) { return static_cast<std::size_t>(id); }

    OptionsView& view_;
    ControlHandlers& handlers_;
    std::array<ControlState, ControlCount> states_{};
};

}  // namespace tavones
