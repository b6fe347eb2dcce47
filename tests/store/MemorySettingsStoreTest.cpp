#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/MemorySettingsStore.h"
#include "store/SettingsError.h"

namespace tavones {
namespace {

std::string WriteMessage(MemorySettingsStore& store, const char* section, const char* name) {
    try {
        store.Write(section, name, "1");
    } catch (const SettingsError& error) {
        return error.what();
    }
    return "written";
}

TEST(MemorySettingsStore, NamesCompareIgnoringAsciiCaseOnly) {
    MemorySettingsStore store;
    store.Put("Saver Options", "Timer Tick", {StoredValue::Type::String, "3"});
    store.Put("\xC1", "x", {StoredValue::Type::String, "4"});
    EXPECT_EQ(store.Text("SAVER OPTIONS", "timer tick"), "3");
    EXPECT_EQ(store.Text("Saver Options", "Timer Tic"), std::nullopt);
    EXPECT_EQ(store.Text("Saver Optionz", "Timer Tick"), std::nullopt);
    EXPECT_EQ(store.Text("\xE1", "x"), std::nullopt);  // not a letter, whatever its case bit
    EXPECT_FALSE(store.HasSection("\xE1"));

    // A write keeps the first spelling of names and replaces the value.
    store.Write("saver options", "TIMER TICK", "5");
    EXPECT_EQ(store.Names("Saver Options"), std::vector<std::string>{"Timer Tick"});
    EXPECT_EQ(store.Text("Saver Options", "Timer Tick"), "5");
    EXPECT_EQ(store.SectionCount(), 2u);
}

TEST(MemorySettingsStore, ChosenWritesFailWhateverTheCase) {
    MemorySettingsStore store;
    store.FailCreatingSection("New Section");
    store.FailWriting("A", "B");
    EXPECT_EQ(WriteMessage(store, "NEW SECTION", "x"), "Failed to create key NEW SECTION");
    EXPECT_FALSE(store.HasSection("new section"));
    EXPECT_EQ(WriteMessage(store, "a", "b"), "Failed to set data for 'b'");
    EXPECT_TRUE(store.HasSection("A"));  // made before the value failed
    EXPECT_EQ(WriteMessage(store, "a", "c"), "written");

    // Only creating the section fails: once it exists, its values are written.
    store.Put("new section", "y", {StoredValue::Type::String, "0"});
    EXPECT_EQ(WriteMessage(store, "New Section", "x"), "written");
}

}  // namespace
}  // namespace tavones
