// Any bytes as the text of an XPM file: the reader either returns a picture
// of the size its header names or rejects the data, and never reads or
// writes outside what it was given.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "gfx/XpmReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto image = tavones::ReadXpmText(text)) {
        const auto pixels = static_cast<std::size_t>(image->Image.Width()) * image->Image.Height();
        if (image->Mask.size() != pixels) std::abort();
    }
    return 0;
}
