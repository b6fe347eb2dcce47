#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavones {

inline constexpr const char* kManualFileName = "Tavones Daro.html";

// Where the manual may be, best first, for a program in `programDir`: beside
// the program (a build tree, a portable copy), then the installed documentation
// of a program installed in <prefix>/bin (<prefix>/share/doc/tavones-daro/).
std::vector<std::string> ManualCandidates(std::string_view programDir);

// What Help says when no manual could be opened: where it was looked for,
// so the user can put it back or open it by hand.
std::string ManualNotOpenedMessage(const std::vector<std::string>& placesLooked);

}  // namespace tavones
