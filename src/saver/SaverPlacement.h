#pragma once

namespace tavones {

// Where the saver window shows the run, and so which input ends it.
enum class SaverPlacement {
    // Every screen, frameless, above other windows, cursor hidden; the run
    // on the primary screen's scene, the other screens black. Input closes.
    FullScreen,
    // A child of the host's preview window, the half-size scene scaled into
    // it. Input closes; ends, saving nothing, when the host destroys it.
    Preview,
    // A child covering a window the screen-saver host made (or a virtual
    // root), at that window's size. The host owns input and ends the run
    // with SIGTERM.
    HostWindow,
    // The root window (no virtual root): a window covering the whole
    // desktop beneath the others; as HostWindow otherwise.
    RootWindow,
    // An ordinary resizable window whose size is the scene's. Its close
    // button, Esc or q close it; other input does not.
    OrdinaryWindow,
};

}  // namespace tavones
