#pragma once

#include <string>

#include "gfx/Color.h"
#include "options/ControlTable.h"

namespace tavones {

class PictureChooser;

// What the settings dialog's presenter asks of a view. The view shows the
// presenter's control states and forwards the user's actions to it.
class OptionsView {
public:
    virtual ~OptionsView() = default;

    // The state of `id` changed: show it again (without reporting it back).
    virtual void ControlChanged(ControlId id) = 0;
    virtual void FocusControl(ControlId id) = 0;
    // A colour dialog opened on `color`; the colour picked, or `color` when
    // the user cancels.
    virtual TColor SelectColor(TColor color) = 0;
    // Runs the picture chooser window modally over `chooser`; true when it
    // was closed with OK (any other way out counts as Cancel).
    virtual bool ChoosePicture(PictureChooser& chooser) = 0;
    // Tells the user, briefly and modally, why an entry was not taken.
    virtual void ShowNotice(const std::string& text) = 0;
    virtual void ShowHelp() = 0;
    virtual void ShowAbout() = 0;
    // OK or Cancel: the dialog closes and the program goes on to end.
    virtual void CloseDialog(bool accepted) = 0;
};

}  // namespace tavones
