#pragma once

#include <stdexcept>

namespace tavones {

// No usable font: fontconfig found no face, or FreeType could not load it.
class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tavones
