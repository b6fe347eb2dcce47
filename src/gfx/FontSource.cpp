#include "gfx/FontSource.h"

#include <exception>

namespace tavones {

std::unique_ptr<TextRenderer> OpenFontsOrNone(FontSource& source, std::FILE* err) {
    try {
        return source.OpenFonts();
    } catch (const std::exception& error) {
        std::fprintf(err, "tavones-daro: %s; drawing without text\n", error.what());
        return nullptr;
    }
}

}  // namespace tavones
