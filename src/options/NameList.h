#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavones {

// Splits `text` at every `separator`: the part before each separator is
// added (an empty part too), then what remains unless it is empty. So a
// trailing separator adds nothing.
std::vector<std::string> SplitNames(std::string_view text, char separator);

// The non-empty entries in order, each followed by `separator` unless it is
// the last entry of the list.
std::string JoinNames(char separator, const std::vector<std::string>& names);

// `list` with every entry that equals `oldName`, whole and letter case
// counting, replaced by `newName`; everything else stays byte for byte (an
// entry that merely contains the old name is another species' name).
std::string ReplaceNameInList(std::string_view list, char separator, std::string_view oldName,
                              std::string_view newName);

// Exact comparison that ignores ASCII letter case, as diet names are matched.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace tavones
