#include <gtest/gtest.h>

#include "options/ControlTable.h"

namespace tavones {
namespace {

TEST(ControlTable, EachFormNameLeadsBackToItsControl) {
    for (int i = 0; i < ControlCount; ++i) {
        const auto id = static_cast<ControlId>(i);
        ASSERT_FALSE(FormName(id).empty()) << i;
        // A name given twice would lead to the first control with it.
        EXPECT_EQ(ControlByFormName(FormName(id)), id) << FormName(id);
    }
    EXPECT_EQ(ControlByFormName("Label32"), ControlId::RequiredPopulationLabel);
    EXPECT_EQ(ControlByFormName("ComboBox1"), ControlId::SpeciesSelector);
    for (const char* unknown : {"", "combobox1", "Label31", "ComboBox1 "}) {
        EXPECT_EQ(ControlByFormName(unknown), std::nullopt) << '"' << unknown << '"';
    }
}

}  // namespace
}  // namespace tavones
