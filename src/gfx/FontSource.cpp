#include "gfx/FontSource.h"

#include <exception>
#include <string>

#include "util/ProgramMessage.h"

namespace tavones {

std::unique_ptr<TextRenderer> OpenFontsOrNone(FontSource& source, std::FILE* err, std::string_view programName) {
    try {
        return source.OpenFonts();
    } catch (const std::exception& error) {
        PrintProgramMessage(err, programName, std::string(error.what()) + "; drawing without text");
        return nullptr;
    }
}

}  // namespace tavones
