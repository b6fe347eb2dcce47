#include "options/FormControls.h"

#include <algorithm>
#include <utility>

#include "options/OptionsView.h"

namespace tavones {

FormControls::FormControls(OptionsView& view, ControlHandlers& handlers) : view_(view), handlers_(handlers) {}

void FormControls::Changed(ControlId id) { view_.ControlChanged(id); }

void FormControls::Focus(ControlId id) { view_.FocusControl(id); }

void FormControls::SetEnabled(ControlId id, bool enabled) {
    if (State(id).Enabled == enabled) return;
    Control(id).Enabled = enabled;
    Changed(id);
}

void FormControls::SetVisible(ControlId id, bool visible) {
    if (State(id).Visible == visible) return;
    Control(id).Visible = visible;
    Changed(id);
}

void FormControls::SetChecked(ControlId id, bool checked) {
    if (State(id).Checked == checked) return;
    Control(id).Checked = checked;
    Changed(id);
    handlers_.RunClick(id);
}

void FormControls::SetPosition(ControlId id, long long position) {
    ControlState& control = Control(id);
    const int clamped = static_cast<int>(std::clamp<long long>(position, control.Min, control.Max));
    if (control.Position == clamped) return;
    control.Position = clamped;
    Changed(id);
    handlers_.RunChange(id);
}

void FormControls::SetSpinValue(ControlId id, long long value) {
    ControlState& control = Control(id);
    std::string text = std::to_string(control.ClampToLimits(value));
    if (control.Text == text) return;
    control.Text = std::move(text);
    Changed(id);
    handlers_.RunChange(id);
}

void FormControls::SetText(ControlId id, const std::string& text) {
    if (State(id).Text == text) return;
    Control(id).Text = text;
    Changed(id);
    handlers_.RunChange(id);
}

void FormControls::SetColor(ControlId id, TColor color) {
    if (State(id).Color == color) return;
    Control(id).Color = color;
    Changed(id);
}

void FormControls::SetItems(ControlId id, std::vector<ListItem> items) {
    ControlState& control = Control(id);
    control.Items = std::move(items);
    if (control.ItemIndex >= static_cast<int>(control.Items.size())) control.ItemIndex = -1;
    Changed(id);
}

void FormControls::SetItemIndex(ControlId id, int index) {
    ControlState& control = Control(id);
    control.ItemIndex = index >= 0 && index < static_cast<int>(control.Items.size()) ? index : -1;
    Changed(id);
}

void FormControls::SetLimits(ControlId id, const DialogLimits& limits) {
    if (limits.Limited)
        SetLimits(id, limits.Min, limits.Max);
    else
        SetLimits(id, 0, 0);
}

void FormControls::SetLimits(ControlId id, int min, int max) {
    ControlState& control = Control(id);
    control.Min = min;
    control.Max = max;
    Changed(id);
}

void FormControls::MarkShown(std::initializer_list<ControlId> ids) {
    for (const ControlId id : ids) {
        ControlState& state = Control(id);
        state.Touched = false;
        shown_[Slot(id)] = {state.Text, state.Position, state.Checked, state.ItemIndex};
    }
}

bool FormControls::ChangedSinceShown(std::initializer_list<ControlId> ids) const {
    return std::any_of(ids.begin(), ids.end(), [this](ControlId id) {
        const ControlState& state = State(id);
        const Shown& shown = shown_[Slot(id)];
        return state.Touched || state.Text != shown.Text || state.Position != shown.Position ||
               state.Checked != shown.Checked || state.ItemIndex != shown.ItemIndex;
    });
}

}  // namespace tavones
