#pragma once

#include <array>
#include <initializer_list>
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
    // `ids` now show stored values: what they show is remembered, so that
    // storing can tell a control that changed (by the user, or by a rule
    // that follows the user) from one left as shown, whose stored value
    // stays as it was, even one the control could not show.
    void MarkShown(std::initializer_list<ControlId> ids);
    // Whether the user touched any of `ids`, or any shows something else
    // than when last marked.
    bool ChangedSinceShown(std::initializer_list<ControlId> ids) const;

private:
    static std::size_t Slot(ControlId id) { return static_cast<std::size_t>(id); }

    OptionsView& view_;
    ControlHandlers& handlers_;
    struct Shown {
        std::string Text;
        int Position = 0;
        bool Checked = false;
        int ItemIndex = -1;
    };
    std::array<ControlState, ControlCount> states_{};
    std::array<Shown, ControlCount> shown_{};
};

}  // namespace tavones
