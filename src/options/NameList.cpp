#include "options/NameList.h"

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

namespace {

// ASCII only: the C library's tolower follows the process locale, which the
// toolkit may have changed.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

}  // namespace tavones
