#pragma once

#include <string>

namespace tavones {

// An entry of the species selector or of a diet list: its text and the
// species table index it stands for (its picture is that species'
// BitmapIndex; -1 when it stands for none yet).
struct ListItem {
    std::string Text;
    int Object = -1;
    bool Selected = false;

    bool operator==(const ListItem&) const = default;
};

}  // namespace tavones
