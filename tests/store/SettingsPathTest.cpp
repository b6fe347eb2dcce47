#include <gtest/gtest.h>

#include "store/SettingsPath.h"

namespace tavones {

TEST(DefaultSettingsFilePath, FollowsTheXdgRules) {
    using Opt = std::optional<std::string>;
    struct Case {
        Opt xdg;
        Opt home;
        Opt expected;
    };
    const Case cases[] = {
        {"/x/config", "/home/u", "/x/config/zandrel/Tavones Daro.ini"},
        {"/x/config/", "/home/u", "/x/config/zandrel/Tavones Daro.ini"},
        {std::nullopt, "/home/u", "/home/u/.config/zandrel/Tavones Daro.ini"},
        {"", "/home/u/", "/home/u/.config/zandrel/Tavones Daro.ini"},
        {"relative/config", "/home/u", "/home/u/.config/zandrel/Tavones Daro.ini"},
        {"/", "/home/u", "/zandrel/Tavones Daro.ini"},
        {std::nullopt, "/", "/.config/zandrel/Tavones Daro.ini"},
        {std::nullopt, std::nullopt, std::nullopt},
        {"", "relative", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DefaultSettingsFilePath(c.xdg, c.home), c.expected)
            << c.xdg.value_or("<unset>") << " " << c.home.value_or("<unset>");
}

}  // namespace tavones
