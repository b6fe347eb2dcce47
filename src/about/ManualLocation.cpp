#include "about/ManualLocation.h"

namespace tavones {

std::vector<std::string> ManualCandidates(std::string_view programDir) {
    std::string dir(programDir);
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    const std::string prefix = dir == "/" ? "" : dir;
    return {prefix + "/" + kManualFileName, prefix + "/../share/doc/tavones-daro/" + kManualFileName};
}

std::string ManualNotOpenedMessage(const std::vector<std::string>& placesLooked) {
    std::string text = "The manual could not be opened.\n\nIt was looked for ";
    text += placesLooked.size() == 1 ? "at:" : "in these places:";
    for (const std::string& place : placesLooked) text += "\n" + place;
    return text;
}

}  // namespace tavones
