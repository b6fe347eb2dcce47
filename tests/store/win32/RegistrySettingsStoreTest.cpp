#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "store/Defaults.h"
#include "store/SettingsError.h"
#include "store/SettingsPersistence.h"
#include "store/SettingsTable.h"
#include "store/win32/RegistrySettingsStore.h"

namespace tavones {
namespace {

// A key of its own under HKEY_CURRENT_USER per test, removed afterwards.
class RegistryStoreTest : public ::testing::Test {
protected:
    RegistryStoreTest() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = std::string(test->test_suite_name()) + "." + test->name();
        path_ = L"software\\zandrel\\Tavones Daro Tests\\" + std::wstring(name.begin(), name.end()) + L" " +
                std::to_wstring(::GetCurrentProcessId());
        Clear();
    }
    ~RegistryStoreTest() override { Clear(); }

    void Clear() {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str());
        ::RegDeleteTreeW(HKEY_CURRENT_USER, (path_ + L".new").c_str());
    }

    bool Exists(const std::wstring& path) const {
        HKEY key = nullptr;
        if (::RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
        ::RegCloseKey(key);
        return true;
    }

    // Stores raw data of any type, as a hand edit would.
    void Put(const std::wstring& keyPath, const std::wstring& section, const std::wstring& name, DWORD type,
             const void* data, DWORD size) {
        HKEY key = nullptr;
        ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, (keyPath + L"\\" + section).c_str(), 0, nullptr, 0,
                                    KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        ASSERT_EQ(::RegSetValueExW(key, name.c_str(), 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
        ::RegCloseKey(key);
    }
    void PutText(const std::wstring& section, const std::wstring& name, const std::wstring& text, DWORD type = REG_SZ) {
        Put(path_, section, name, type, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    }

    // The type and the text of a stored value; type 0 when missing.
    std::pair<DWORD, std::wstring> Get(const std::wstring& section, const std::wstring& name) const {
        wchar_t data[1024] = {};
        DWORD size = sizeof data - sizeof(wchar_t);
        DWORD type = 0;
        if (::RegGetValueW(HKEY_CURRENT_USER, (path_ + L"\\" + section).c_str(), name.c_str(), RRF_RT_ANY, &type, data,
                           &size) != ERROR_SUCCESS)
            return {0, {}};
        return {type, std::wstring(data)};
    }

    std::wstring path_;
};

TEST_F(RegistryStoreTest, FirstStartSavesEveryValueAsTextAndLoadsItBack) {
    RegistrySettingsStore store(HKEY_CURRENT_USER, path_);
    Settings settings;
    LoadSettings(settings, store, 1024);
    ASSERT_TRUE(settings.SettingsLoaded);
    EXPECT_TRUE(Exists(path_));                                               // loading makes the key
    settings.SaverOptions.TextColor = static_cast<std::int32_t>(0x8000000F);  // clBtnFace
    SaveSettings(settings, store);

    using Value = std::pair<DWORD, std::wstring>;
    EXPECT_EQ(Get(L"0 Properties", L"Geneset"), Value(REG_SZ, L"0"));
    EXPECT_EQ(Get(L"0 Properties", L"Starting Count"), Value(REG_SZ, L"11"));
    EXPECT_EQ(Get(L"0 Properties", L"History Color"), Value(REG_SZ, L"clRed"));
    EXPECT_EQ(Get(L"0 Properties", L"Food List"), Value(REG_SZ, L"Ant,ButterFly,Tigger,Eeyore,Piglet,Pooh"));
    EXPECT_EQ(Get(L"Saver Options", L"Text Color"), Value(REG_SZ, L"-2147483633"));
    EXPECT_EQ(Get(L"saver options", L"show legend"), Value(REG_SZ, L"1"));
    EXPECT_FALSE(Exists(path_ + L".new"));

    Settings again;
    RegistrySettingsStore reopened(HKEY_CURRENT_USER, L"\\" + path_ + L"\\");  // the leading backslash form
    LoadSettings(again, reopened, 1280);
    EXPECT_TRUE(again.SettingsLoaded);
    EXPECT_EQ(again.SaverOptions, settings.SaverOptions);
    EXPECT_EQ(again.CreatureProperties[1].StartingCount, 27);  // stored, not rescaled
}

TEST_F(RegistryStoreTest, ValuesComeBackWithTheirTypes) {
    const std::wstring withNul(L"12\0junk", 7);
    Put(path_, L"S", L"nul", REG_SZ, withNul.c_str(), static_cast<DWORD>((withNul.size() + 1) * sizeof(wchar_t)));
    PutText(L"S", L"expand", L"%TEMP%", REG_EXPAND_SZ);
    const DWORD number = 7;
    Put(path_, L"S", L"dword", REG_DWORD, &number, sizeof number);
    const std::wstring big(300000, L'x');
    PutText(L"S", L"big", big);
    Put(path_, L"S", L"odd", REG_SZ, L"ab", 3);  // an odd byte count
    Put(path_, L"S", L"unterminated", REG_SZ, L"cd", 4);
    PutText(L"S", L"empty", L"");
    PutText(L"S", L"wide", L"\u00e9t\u00e9");

    RegistrySettingsStore store(HKEY_CURRENT_USER, path_);
    store.BeginLoad();
    using Type = StoredValue::Type;
    struct Case {
        const char* name;
        StoredValue expected;
    };
    for (const Case& c :
         {Case{"nul", {Type::String, std::string("12\0junk", 7)}}, Case{"expand", {Type::ExpandString, "%TEMP%"}},
          Case{"DWORD", {Type::Other, ""}}, Case{"big", {Type::String, std::string(300000, 'x')}},
          Case{"odd", {Type::String, "a"}}, Case{"unterminated", {Type::String, "cd"}},
          Case{"empty", {Type::String, ""}}, Case{"wide", {Type::String, "\xc3\xa9t\xc3\xa9"}}}) {
        const auto found = store.Find("s", c.name);
        ASSERT_TRUE(found) << c.name;
        EXPECT_EQ(*found, c.expected) << c.name;
    }
    EXPECT_FALSE(store.Find("S", "missing"));
    EXPECT_FALSE(store.Find("missing", "nul"));
    EXPECT_FALSE(store.Find("S\\..", "nul"));
}

// A DWORD where text belongs costs that value alone: its default stands in,
// the others load, and the save leaves the DWORD as it found it.
TEST_F(RegistryStoreTest, ANumberValueTakesItsDefaultAndTheRestLoadsAndSurvives) {
    const DWORD number = 5;
    Put(path_, L"3 Properties", L"Min Energy", REG_DWORD, &number, sizeof number);
    Put(path_, L"Saver Options", L"Timer Tick", REG_DWORD, &number, sizeof number);
    PutText(L"3 Properties", L"Influence Distance", L"77");
    PutText(L"3 Properties", L"Max Energy", L"999");
    PutText(L"0 Properties", L"Display Name", L"Troll");
    PutText(L"Saver Options", L"Maximum Number Of Creatures", L"1234");
    RegistrySettingsStore store(HKEY_CURRENT_USER, path_);
    Settings settings;
    LoadSettings(settings, store, 1024);
    EXPECT_TRUE(settings.SettingsLoaded);
    EXPECT_EQ(settings.CreatureProperties[3].InfluenceDistance, 77);
    EXPECT_EQ(settings.CreatureProperties[3].MaxEnergy, 999);
    EXPECT_EQ(settings.CreatureProperties[3].MinEnergy, DefaultCreatureProperties()[3].MinEnergy);
    EXPECT_EQ(settings.CreatureProperties[0].DisplayName, "Troll");
    EXPECT_EQ(settings.SaverOptions.MaxCreatures, 1234);
    EXPECT_EQ(settings.SaverOptions.TimerTick, DefaultSaverOptions().TimerTick);
    ASSERT_EQ(settings.Unread.size(), 2u);

    SaveSettings(settings, store);
    using Value = std::pair<DWORD, std::wstring>;
    EXPECT_EQ(Get(L"Saver Options", L"Timer Tick").first, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(Get(L"3 Properties", L"Min Energy").first, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(Get(L"0 Properties", L"Display Name"), Value(REG_SZ, L"Troll"));
    EXPECT_EQ(Get(L"3 Properties", L"Max Energy"), Value(REG_SZ, L"999"));
    EXPECT_EQ(Get(L"Saver Options", L"Maximum Number Of Creatures"), Value(REG_SZ, L"1234"));
}

TEST_F(RegistryStoreTest, ASaveKeepsUnknownValuesAndSubkeys) {
    PutText(L"Saver Options", L"Hand Note", L"keep me");
    PutText(L"Other\\Deeper", L"x", L"y");
    RegistrySettingsStore store(HKEY_CURRENT_USER, path_);
    Settings settings;
    LoadSettings(settings, store, 1024);
    SaveSettings(settings, store);
    using Value = std::pair<DWORD, std::wstring>;
    EXPECT_EQ(Get(L"Saver Options", L"Hand Note"), Value(REG_SZ, L"keep me"));
    EXPECT_EQ(Get(L"Other\\Deeper", L"x"), Value(REG_SZ, L"y"));
}

// Fails the write of one value, as a full or locked registry would.
class FailingRegistryStore : public RegistrySettingsStore {
public:
    FailingRegistryStore(const std::wstring& path, std::wstring failing)
        : RegistrySettingsStore(HKEY_CURRENT_USER, path), failing_(std::move(failing)) {}

protected:
    LONG SetValue(HKEY section, const std::wstring& name, const std::wstring& data) override {
        if (name == failing_) return ERROR_ACCESS_DENIED;
        return RegistrySettingsStore::SetValue(section, name, data);
    }

private:
    std::wstring failing_;
};

TEST_F(RegistryStoreTest, ASaveThatFailsPartWayLeavesThePreviousSettingsWhole) {
    RegistrySettingsStore first(HKEY_CURRENT_USER, path_);
    Settings settings;
    LoadSettings(settings, first, 1024);
    SaveSettings(settings, first);

    settings.SaverOptions.TimerTick = 17;
    settings.CreatureProperties[5].MinEnergy = 1;
    settings.CreatureProperties[9].MinEnergy = 2;
    FailingRegistryStore failing(path_, L"Show Partner");  // late in every species section
    try {
        SaveSettings(settings, failing);
        FAIL() << "the save should fail";
    } catch (const SettingsError& error) {
        EXPECT_STREQ(error.what(), "Failed to set data for 'Show Partner'");
    }
    EXPECT_EQ(Get(L"Saver Options", L"Timer Tick").second, L"10");
    EXPECT_NE(Get(L"5 Properties", L"Min Energy").second, L"1");
    EXPECT_EQ(Get(L"11 Properties", L"Show Partner").second, L"1");
    EXPECT_FALSE(Exists(path_ + L".new"));

    const auto badSection = [&] { failing.Write("a\\b", "x", "y"); };
    failing.BeginSave();
    EXPECT_THROW(badSection(), SettingsError);
    EXPECT_THROW(failing.Write("", "x", "y"), SettingsError);
    EXPECT_THROW(failing.Write("S", std::string(20000, 'n'), "y"), SettingsError);
}

TEST_F(RegistryStoreTest, AnInterruptedSaveIsFinishedOrDiscarded) {
    // Died after deleting the key: the complete copy becomes the key.
    PutText(L"Saver Options", L"Timer Tick", L"3");
    ASSERT_EQ(
        ::RegRenameKey(HKEY_CURRENT_USER, path_.c_str(), (path_.substr(path_.rfind(L'\\') + 1) + L".new").c_str()),
        ERROR_SUCCESS);
    {
        RegistrySettingsStore store(HKEY_CURRENT_USER, path_);
        store.BeginLoad();
        EXPECT_EQ(store.Find("Saver Options", "Timer Tick")->Data, "3");
        EXPECT_FALSE(Exists(path_ + L".new"));
    }
    // Died while writing the copy: the key stands, the copy goes.
    Put(path_ + L".new", L"Saver Options", L"Timer Tick", REG_SZ, L"9", 4);
    RegistrySettingsStore store(HKEY_CURRENT_USER, path_);
    store.BeginLoad();
    EXPECT_EQ(store.Find("Saver Options", "Timer Tick")->Data, "3");
    EXPECT_FALSE(Exists(path_ + L".new"));
}

}  // namespace
}  // namespace tavones
