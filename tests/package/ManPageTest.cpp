// The manual page names every option the program accepts.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "app/CommandLineParser.h"
#include "app/HostSystem.h"

namespace tavones {
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// "--no-show-legend" as roff writes it: "\-\-no\-show\-legend".
std::string Roff(const std::string& option) {
    std::string out;
    // Each hyphen becomes backslash-hyphen and every other character passes unchanged, so "--fps"
    // gives "\-\-fps".
    for (const char c : option) out += c == '-' ? std::string("\\-") : std::string(1, c);
    return out;
}

TEST(ManPage, CoversEveryOptionOfTheHelpText) {
    const std::string page = ReadFile(TAVONES_SOURCE_DIR "/packaging/tavones-daro.6");
    ASSERT_FALSE(page.empty());
    const std::string usage = UsageText(*MakeHostSystem());
    // Matches long options only: two hyphens, a lowercase letter, then lowercase letters or
    // hyphens. The set drops repeats, so an option named twice in the usage text is checked once.
    const std::regex option("--[a-z][a-z-]*");
    std::set<std::string> options;
    for (auto it = std::sregex_iterator(usage.begin(), usage.end(), option); it != std::sregex_iterator(); ++it)
        options.insert(it->str());
    // Guards against the pattern finding nothing, which would let the loop below pass with no
    // checks at all.
    EXPECT_GT(options.size(), 30u);
    for (const auto& name : options) {
        const std::string written = Roff(name);
        // A whole option, not the start of a longer one.
        const std::regex whole(std::regex_replace(written, std::regex(R"(\\)"), R"(\\)") + R"((?![a-z]|\\-[a-z]))");
        EXPECT_TRUE(std::regex_search(page, whole)) << name;
    }
    // The slash switches and the file paths must appear verbatim, found as plain substrings.
    for (const char* sw : {".BR /c", ".B /s", ".BI /p", ".BI /a"}) EXPECT_NE(page.find(sw), std::string::npos) << sw;
    for (const char* file : {"zandrel/Tavones Daro.ini", "/usr/libexec/xscreensaver/tavones-daro",
                             "/usr/share/xscreensaver/config/tavones-daro.xml", "Tavones Daro.html"})
        EXPECT_NE(page.find(file), std::string::npos) << file;
}

}  // namespace
}  // namespace tavones
