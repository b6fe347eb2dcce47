#include <gtest/gtest.h>

#include "../../store/TempFolder.h"
#include "about/win32/OpenManual.h"

namespace tavones {
namespace {

// Opening a manual that is there would start the user's browser; one that
// is missing, or a folder of its name, gives false (Help then says where
// it looked).
TEST(OpenManual, WithoutTheManualBesideTheProgramItFails) {
    TempFolder empty;
    EXPECT_FALSE(OpenManual(nullptr, empty.Path()));
    EXPECT_FALSE(OpenManual(nullptr, ""));

    TempFolder withFolder;
    std::filesystem::create_directory(withFolder / "Tavones Daro.html");
    EXPECT_FALSE(OpenManual(nullptr, withFolder.Path() + "\\"));
}

}  // namespace
}  // namespace tavones
