#pragma once

namespace tavones {

class DataModule;

// Runs the settings dialog over data's working copies until OK, Cancel,
// Esc or the close box ends it; returns the exit status. The settings are
// saved afterwards by the caller, whichever way the dialog closed.
int RunOptionsDialog(DataModule& data, int screenWidth);

}  // namespace tavones
