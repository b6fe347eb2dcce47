#include <gtest/gtest.h>

#include "util/Text.h"

namespace tavones {

TEST(TryParseInt, AcceptsTheProgramsIntegerForms) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> expected;
    };
    const Case cases[] = {
        {"500", 500},
        {"-11", -11},
        {"  42", 42},
        {"+7", 7},
        {"$FF", 255},
        {"0x10", 16},
        {"$FFFFFFFF", -1},
        {"-2147483633", -2147483633},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"99999999999", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"12a", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"1 ", std::nullopt},
        {"abc", std::nullopt},
        {"-", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(TryParseInt(c.text), c.expected) << '"' << c.text << '"';
}

TEST(IncludeTrailingBackslash, AppendsOnlyWhenNeeded) {
    EXPECT_EQ(IncludeTrailingBackslash("C:\\WINDOWS"), "C:\\WINDOWS\\");
    EXPECT_EQ(IncludeTrailingBackslash("C:\\"), "C:\\");
    const std::string longPath(255, 'a');
    EXPECT_EQ(IncludeTrailingBackslash(longPath), longPath);
}

}  // namespace tavones
