#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/XpmReader.h"

namespace tavones {
namespace {

const std::vector<std::string_view> Good = {
    "3 2 3 1", "r c #FF0000", ". c None", "b c #0000ff", "r.b", ".rr",
};

TEST(XpmReader, ReadsColoursAndMask) {
    std::string error;
    const auto image = ReadXpm(std::span<const std::string_view>(Good), &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->Image.Width(), 3);
    EXPECT_EQ(image->Image.Height(), 2);
    EXPECT_EQ(image->Image.Pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(image->Image.Pixel(2, 0), 0xFF0000FFu);
    EXPECT_TRUE(image->Masked(1, 0));
    EXPECT_TRUE(image->Masked(0, 1));
    EXPECT_FALSE(image->Masked(2, 1));
    EXPECT_EQ(image->Image.Pixel(0, 1), 0xFFFFFFFFu);  // masked pixels are white
}

TEST(XpmReader, ReadsTheCArrayOfAnXpmFileAndTwoCharacterKeys) {
    const char* text =
        "/* XPM */\nstatic const char* const x[] = {\n/* header */\n\"2 1 2 2\",\n"
        "\"aa c #102030\",\n\"  c None\",\n\"aa  \"};\n";
    std::string error;
    const auto image = ReadXpmText(text, &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->Image.Pixel(0, 0), 0xFF102030u);
    EXPECT_TRUE(image->Masked(1, 0));
}

TEST(XpmReader, RejectsMalformedData) {
    const std::vector<std::vector<std::string_view>> cases = {
        {},
        {"3 2 3"},                             // header too short
        {"3 2 3 1 0"},                         // 5 numbers
        {"3 x 3 1"},                           // not a number
        {"0 2 1 1", "r c #FF0000"},            // empty
        {"100000 1 1 1", "r c #FF0000", "r"},  // too large
        {"-1 1 1 1", "r c #FF0000", "r"},
        {"1 1 1 3", "rrr c #FF0000", "rrr"},                                   // 3 chars per pixel
        {"1 1 99999999999 1", "r c #FF0000", "r"},                             // overflow
        {"3 2 3 1", "r c #FF0000", ". c None", "b c #0000ff", "r.b"},          // missing row
        {"3 2 3 1", "r c #FF0000", ". c None", "b c #0000ff", "r.b", ".r"},    // short row
        {"3 2 3 1", "r c #FF0000", ". c None", "b c #0000ff", "r.b", ".rrr"},  // long row
        {"3 2 3 1", "r c #FF0000", ". c None", "b c #0000ff", "r.b", ".rx"},   // unknown key
        {"3 2 3 1", "r c #FF00G0", ". c None", "b c #0000ff", "r.b", ".rr"},   // bad hex
        {"3 2 3 1", "r c #F00", ". c None", "b c #0000ff", "r.b", ".rr"},      // short colour
        {"3 2 3 1", "r m #FF0000", ". c None", "b c #0000ff", "r.b", ".rr"},   // no c key
        {"3 2 3 1", "r c", ". c None", "b c #0000ff", "r.b", ".rr"},           // no value
        {"3 2 3 1", "r c #FF0000", "r c None", "b c #0000ff", "r.b", ".rr"},   // duplicate key
        {"3 2 3 1", "", ". c None", "b c #0000ff", "r.b", ".rr"},              // empty colour line
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::string error;
        EXPECT_FALSE(ReadXpm(std::span<const std::string_view>(cases[i]), &error)) << "case " << i;
        EXPECT_FALSE(error.empty()) << "case " << i;
    }
    const char* const withNull[] = {"1 1 1 1", nullptr, "r"};
    EXPECT_FALSE(ReadXpm(std::span<const char* const>(withNull)));
    EXPECT_FALSE(ReadXpmText("static char* x[] = { \"1 1 1 1\", \"r c #FF0000\", \"r"));  // unterminated
    EXPECT_FALSE(ReadXpmText("no array here"));
}

}  // namespace
}  // namespace tavones
