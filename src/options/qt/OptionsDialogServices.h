#pragma once

#include <cstdint>
#include <functional>

#include <QImage>

#include "store/Settings.h"

class QWidget;

namespace tavones {

// What the settings dialog needs from the rest of the program. Every member
// may be left empty: the dialog then does without (no pictures, no reload,
// the manual beside the executable, a plain about message).
struct OptionsDialogServices {
    // Picture `index` of the picture list: 16 x 16, transparent where its
    // mask is set; a null image for an index outside the list.
    std::function<QImage(int index)> Picture;
    int PictureCount = BuiltInPictureCount;
    // Re-reads the working copies when the dialog is created.
    std::function<void(Settings&)> LoadSettings;
    std::function<void(QWidget* parent)> ShowAbout;
    std::function<void(QWidget* parent)> ShowHelp;
    // The window that owns the dialog (an X11 window id), 0 for none.
    std::uint32_t OwnerWindow = 0;
};

}  // namespace tavones
