#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavones {

// The layering of src/: which file may include which header. A file lives
// in an area (src/<area>/) and, below it, in the core or in one platform
// folder (qt/, linux/, win32/). The rules:
//  - an area includes only itself and the areas below it
//    (util < gfx < store < pictures, sim < saver, options, about < app);
//  - a platform folder's headers are included only from the same kind of
//    folder; the core includes none of them;
//  - the core includes only standard C++ headers; toolkit headers appear
//    only in qt/ folders, Windows headers only in win32/ folders.
// Returns why `header` (as written between the quotes or brackets) may not be
// included from the file at `path` (relative to src/), or nothing when it
// may. `angled` is true for <...>. Quoted headers that name no area (an
// asset such as "pictures/00_ogre.xpm" with `isAsset`) are allowed.
std::optional<std::string> IncludeViolation(std::string_view path, std::string_view header, bool angled,
                                            bool isAsset = false);

}  // namespace tavones
