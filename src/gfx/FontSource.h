#pragma once

#include <cstdio>
#include <memory>
#include <string_view>

#include "gfx/TextRenderer.h"

namespace tavones {

// Opens the system's text faces (a sans-serif face and its bold face). Each
// platform brings its own text engine.
class FontSource {
public:
    virtual ~FontSource() = default;

    // Throws FontError when no face can be opened.
    virtual std::unique_ptr<TextRenderer> OpenFonts() = 0;
};

// The fonts, or null after a one-line message on `err` that begins with
// `programName`: a frame without text is better than none, and a
// screen-saver host restarts a hack that fails to start, over and over.
std::unique_ptr<TextRenderer> OpenFontsOrNone(FontSource& source, std::FILE* err, std::string_view programName);

}  // namespace tavones
