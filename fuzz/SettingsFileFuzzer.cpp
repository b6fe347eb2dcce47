// Any bytes as a settings file: loading never fails or misbehaves, and what
// a save writes loads back to the same settings, byte for byte in every text.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "store/SettingsFile.h"
#include "store/SettingsPersistence.h"
#include "support/MemoryFileSystem.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tavones::test::MemoryFileSystem fs;
    fs.File.assign(reinterpret_cast<const char*>(data), size);
    tavones::SettingsFile file("settings.ini", fs);

    // Pictures stay off: loading only makes empty ones, which are no part of
    // the file.
    tavones::Settings settings;
    const int width = size > 0 ? 512 + data[0] * 8 : 1024;
    tavones::LoadSettings(settings, file, width);
    Check(settings.SettingsLoaded);  // a file holds only text values

    // The input itself as a text value: every byte but NUL must survive.
    std::string text;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty() && text.size() < 4096) {
        const std::size_t run = std::min({rest.find('\0'), rest.size(), 4096 - text.size()});
        text.append(rest.substr(0, run));
        rest.remove_prefix(std::min(run + 1, rest.size()));
    }
    settings.CreatureProperties[0].Description = text;
    settings.CreatureProperties[11].FoodList = text;

    tavones::SaveSettings(settings, file);
    const std::string saved = fs.File;
    tavones::Settings loaded;
    tavones::LoadSettings(loaded, file, width);
    Check(loaded.SettingsLoaded);
    Check(loaded.SaverOptions == settings.SaverOptions);
    Check(loaded.CreatureProperties == settings.CreatureProperties);

    // Saving what was loaded changes nothing.
    tavones::SaveSettings(loaded, file);
    Check(fs.File == saved);
    return 0;
}
