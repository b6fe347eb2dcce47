#include "about/ManualLocation.h"

namespace tavones {

std::vector<std::string> ManualCandidates(std::string_view programDir) {
    std::string dir(programDir);
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    const std::string prefix = dir == "/" ? "" : dir;
    return {prefix + "/" + kManualFileName, prefix + "/../share/doc/tavones-daro/" + kManualFileName};
}

}  // namespace tavones
