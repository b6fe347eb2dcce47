#pragma once

namespace tavones {

// Where the saver (smSaver, smPreview) draws.
enum class SaverDisplay {
    // Its own window: full screen in smSaver, a child of ParentWindow in
    // smPreview. Input closes it.
    Standard,
    // A window the screen-saver host made (--window-id, or $XSCREENSAVER_WINDOW
    // with --root): full-screen saver mode sized to that window. The host owns
    // input and ends the run with SIGTERM, so input does not close it.
    HostWindow,
    // The root window (--root without $XSCREENSAVER_WINDOW); as HostWindow.
    RootWindow,
    // An ordinary resizable window the size of the scene (--window): its close
    // button, Esc or q close it; other input does not.
    OrdinaryWindow,
};

}  // namespace tavones
