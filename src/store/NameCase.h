#pragma once

#include <string>
#include <string_view>

namespace tavones {

// Section and value names compare without regard to ASCII case, as the
// registry's do: this is the key both stores file them under.
inline std::string FoldNameCase(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

}  // namespace tavones
