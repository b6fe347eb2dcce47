#pragma once

namespace tavones {

class DataModule;

// smSettings and smHostSettings in the Qt front end: the settings dialog
// over the data module's working copies until it closes, whichever way. The
// caller then finishes the data module, which saves. Returns the exit status.
int RunOptionsDialog(DataModule& data, int screenWidth);

}  // namespace tavones
