#include "options/NameList.h"

#include "util/Ascii.h"

namespace tavones {

std::vector<std::string> SplitNames(std::string_view text, char separator) {
    std::vector<std::string> names;
    std::size_t at;
    while ((at = text.find(separator)) != std::string_view::npos) {
        names.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    if (!text.empty()) names.emplace_back(text);
    return names;
}

std::string JoinNames(char separator, const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty()) continue;
        text += names[i];
        if (i + 1 < names.size()) text += separator;
    }
    return text;
}

std::string ReplaceNameInList(std::string_view list, char separator, std::string_view oldName,
                              std::string_view newName) {
    std::string result;
    result.reserve(list.size());
    while (true) {
        const std::size_t end = list.find(separator);
        const std::string_view entry = list.substr(0, end);
        result += entry == oldName ? newName : entry;
        if (end == std::string_view::npos) break;
        result += separator;
        list.remove_prefix(end + 1);
    }
    return result;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) { return EqualsIgnoringAsciiCase(a, b); }

}  // namespace tavones
