#include <gtest/gtest.h>

#include "FakePlatformServices.h"
#include "app/DataModule.h"
#include "app/DetectSystem.h"
#include "store/MemorySettingsStore.h"
#include "store/SettingsError.h"

namespace tavones {
namespace {

// Lets a test see the store after the data module that owns it has gone.
class ForwardingStore : public SettingsStore {
public:
    explicit ForwardingStore(MemorySettingsStore& target) : target_(target) {}
    void BeginLoad() override { target_.BeginLoad(); }
    std::optional<StoredValue> Find(std::string_view section, std::string_view name) const override {
        return target_.Find(section, name);
    }
    void BeginSave() override { target_.BeginSave(); }
    void Write(std::string_view section, std::string_view name, std::string_view text) override {
        target_.Write(section, name, text);
    }
    void EndSave() override { target_.EndSave(); }

private:
    MemorySettingsStore& target_;
};

TEST(DataModule, LoadsAtStartAndSavesAtTheEnd) {
    FakePlatformServices platform;
    auto store = std::make_unique<MemorySettingsStore>();
    MemorySettingsStore& memory = *store;
    StartupState startup;
    startup.SaverMode = smSaver;
    DataModule data(startup, platform, std::move(store), 800, true);

    EXPECT_TRUE(data.CurrentSettings().SettingsLoaded);
    EXPECT_FALSE(data.CurrentSettings().ManagePictures);
    EXPECT_EQ(data.CurrentSettings().CreatureProperties[0].StartingCount, 8);
    for (const auto& record : data.CurrentSettings().CreatureProperties) EXPECT_NE(record.Picture, nullptr);
    EXPECT_EQ(platform.RunningFlagCalls, std::vector<bool>{true});
    EXPECT_EQ(memory.SectionCount(), 0u);

    data.CurrentSettings().SaverOptions.Evolution = true;
    data.Finish();
    EXPECT_EQ(platform.RunningFlagCalls, (std::vector<bool>{true, false}));
    EXPECT_EQ(memory.Text("Saver Options", "Evolution"), "1");
    EXPECT_EQ(memory.Text("0 Properties", "Starting Count"), "8");
    for (const auto& record : data.CurrentSettings().CreatureProperties) EXPECT_EQ(record.Picture, nullptr);
}

TEST(DataModule, PreviewSavesNothing) {
    FakePlatformServices platform;
    MemorySettingsStore memory;
    StartupState startup;
    startup.SaverMode = smPreview;
    startup.IsPreview = true;
    {
        DataModule data(startup, platform, std::make_unique<ForwardingStore>(memory), 1024, false);
        data.Finish();
    }
    EXPECT_EQ(memory.SectionCount(), 0u);
    EXPECT_EQ(platform.RunningFlagCalls, (std::vector<bool>{true, false}));
}

TEST(DataModule, ASaveErrorReachesTheCaller) {
    FakePlatformServices platform;
    auto store = std::make_unique<MemorySettingsStore>();
    store->FailCreatingSection("Saver Options");
    DataModule data(StartupState{}, platform, std::move(store), 1024, true);
    try {
        data.Finish();
        FAIL() << "the save succeeded";
    } catch (const SettingsError& error) {
        EXPECT_STREQ(error.what(), "Failed to create key Saver Options");
    }
    EXPECT_EQ(platform.RunningFlagCalls, (std::vector<bool>{true, false}));
}

TEST(DataModule, WithoutFinishNothingIsSaved) {
    FakePlatformServices platform;
    MemorySettingsStore memory;
    { DataModule data(StartupState{}, platform, std::make_unique<ForwardingStore>(memory), 1024, true); }
    EXPECT_EQ(memory.SectionCount(), 0u);
    EXPECT_EQ(platform.RunningFlagCalls, (std::vector<bool>{true, false}));
}

TEST(DetectSystem, SystemDirOnlyInTheWin95Family) {
    FakePlatformServices platform;
    platform.SystemDir = "C:\\WINDOWS\\SYSTEM";
    StartupState state;
    DetectSystem(state, platform);
    EXPECT_FALSE(state.IsWin95Family);
    EXPECT_EQ(state.SystemDir, "");
    platform.Win95Family = true;
    DetectSystem(state, platform);
    EXPECT_TRUE(state.IsWin95Family);
    EXPECT_EQ(state.SystemDir, "C:\\WINDOWS\\SYSTEM\\");
}

}  // namespace
}  // namespace tavones
