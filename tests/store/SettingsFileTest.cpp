/*
 * Checks SettingsFile, the file-backed store that LoadSettings and SaveSettings use, against a
 * real temporary folder. Loading a missing, empty, malformed or unreadable file still gives
 * settings with SettingsLoaded set. A save rereads the file and keeps comments and unknown lines.
 * It writes a temporary file and renames it over the target, so a failure leaves the previous
 * bytes and no extra folder entry. FailingFileSystem fails one step of that save at a time; other
 * tests check the modes of created folders and files, kept permission bits, refusals to replace
 * files, and saves through symbolic links.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "TempFolder.h"
#include "store/Defaults.h"
#include "store/SettingsError.h"
#include "store/SettingsFile.h"
#include "store/SettingsPersistence.h"
#include "store/linux/PosixFileSystem.h"

namespace tavones {
namespace {

// The real file system with one operation made to fail.
class FailingFileSystem : public PosixFileSystem {
public:
    // Each value names the one step made to fail; Nothing passes every call through to
    // PosixFileSystem.
    enum class Fail { Nothing, Write, Mode, Sync, Rename, Temporary };
    // The tests set this after LoadSettings, so reading the file is never affected and only the
    // save meets the failure.
    Fail failing = Fail::Nothing;
    std::string temporary;  // the temporary file the save made

    // Fails with -1 before anything is created; otherwise the path filled in by the real call is
    // kept for the leftover-file message.
    int CreateTemporary(const std::string& folder, const std::string& prefix, std::string& path) override {
        if (failing == Fail::Temporary) return -1;
        const int fd = PosixFileSystem::CreateTemporary(folder, prefix, path);
        temporary = path;
        return fd;
    }
    // Writing half the data before reporting failure leaves a partial temporary file that the save
    // must remove.
    bool Write(int descriptor, const char* data, std::size_t size) override {
        if (failing != Fail::Write) return PosixFileSystem::Write(descriptor, data, size);
        PosixFileSystem::Write(descriptor, data, size / 2);  // half-way, as a full disk would
        return false;
    }
    bool SetMode(int descriptor, std::uint32_t mode) override {
        return failing != Fail::Mode && PosixFileSystem::SetMode(descriptor, mode);
    }
    // The real sync and close still run before the failure is reported, so the descriptor is
    // closed and the save must still discard a complete temporary file.
    bool SyncAndClose(int descriptor) override {
        const bool done = PosixFileSystem::SyncAndClose(descriptor);
        return done && failing != Fail::Sync;
    }
    // Failing before the real rename leaves the temporary file in place and the target untouched.
    bool Rename(const std::string& from, const std::string& to) override {
        return failing != Fail::Rename && PosixFileSystem::Rename(from, to);
    }
};

// Counts folder entries to show that no temporary file is left beside the settings file.
std::size_t EntriesIn(const std::string& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
    return count;
}

// Keeps the permission, set-id and sticky bits; 0xFFFFFFFF marks a path stat could not read and
// equals no expected mode.
std::uint32_t ModeOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return 0xFFFFFFFFu;
    return info.st_mode & 07777;
}

// Turns a thrown SettingsError into its message and a normal return into "saved", so outcomes
// compare as strings.
std::string SaveMessage(Settings& settings, SettingsStore& store) {
    try {
        SaveSettings(settings, store);
    } catch (const SettingsError& error) {
        return error.what();
    }
    return "saved";
}

TEST(SettingsFile, FirstStartThenRoundTrip) {
    TempFolder temp;
    PosixFileSystem fs;
    // Both folders on this path are missing at the start, so the first save must create them.
    const std::string path = temp / "config/zandrel/Tavones Daro.ini";
    SettingsFile file(path, fs);

    Settings settings;
    LoadSettings(settings, file, 1280);  // no file yet: the defaults, nothing created
    EXPECT_TRUE(settings.SettingsLoaded);
    EXPECT_EQ(settings.CreatureProperties[1].StartingCount, 33);
    EXPECT_FALSE(std::filesystem::exists(temp / "config"));

    // The description holds characters the file treats specially, plus a trailing line break, so
    // the save must quote and escape it and the load must undo that.
    settings.CreatureProperties[2].Description = " odd = text ; with # and [x] \\ \"q\"\n";
    settings.SaverOptions.TextColor = clBtnFace;
    SaveSettings(settings, file);
    struct stat info {};
    ASSERT_EQ(::stat((temp / "config/zandrel").c_str(), &info), 0);
    // Folders the save creates are private to the owner, and a newly made file gets 0600.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(ModeOf(path), 0600u);

    const std::string text = TempFolder::Read(path);
    // Saver Options is written first, starting with Timer Tick at its default of 10.
    EXPECT_TRUE(text.starts_with("[Saver Options]\nTimer Tick=10\n")) << text.substr(0, 100);
    EXPECT_NE(text.find("\n[0 Properties]\nGeneset=0\n"), std::string::npos);
    // Text Color is written as a number, while History Color is written by name.
    EXPECT_NE(text.find("Text Color=-2147483633\n"), std::string::npos);
    EXPECT_NE(text.find("History Color=clNavy\n"), std::string::npos);

    Settings loaded;
    LoadSettings(loaded, file, 1024);
    EXPECT_TRUE(loaded.SettingsLoaded);
    // The number passed to this load differs from the first one, yet every value read from the
    // file is kept.
    EXPECT_EQ(loaded.SaverOptions, settings.SaverOptions);
    EXPECT_EQ(loaded.CreatureProperties, settings.CreatureProperties);

    // A second save of the same settings changes no byte.
    SaveSettings(loaded, file);
    EXPECT_EQ(TempFolder::Read(path), text);
    // The only entry is the settings file; no temporary file is left.
    EXPECT_EQ(EntriesIn(temp / "config/zandrel"), 1u);
}

TEST(SettingsFile, ASaveKeepsCommentsAndUnknownValues) {
    TempFolder temp;
    PosixFileSystem fs;
    const std::string path = temp / "s.ini";
    TempFolder::Write(path, "; hand-made\r\n[Saver Options]\r\nTimer Tick = 3\r\nMy Note=keep\r\n[Other]\r\na=b\r\n");
    SettingsFile file(path, fs);
    Settings settings;
    LoadSettings(settings, file, 1024);
    EXPECT_EQ(settings.SaverOptions.TimerTick, 3);
    SaveSettings(settings, file);
    const std::string text = TempFolder::Read(path);
    // The hand-made Timer Tick line keeps its spacing and CRLF, and My Note stays. Values missing
    // from the section follow its last value, with CRLF taken from the first line.
    EXPECT_TRUE(text.starts_with(
        "; hand-made\r\n[Saver Options]\r\nTimer Tick = 3\r\nMy Note=keep\r\nMaximum Number Of Creatures=500\r\n"))
        << text.substr(0, 120);
    // Missing sections go after all existing ones, with a blank line before the first.
    EXPECT_NE(text.find("[Other]\r\na=b\r\n\r\n[0 Properties]\r\nGeneset=0\r\n"), std::string::npos);
}

TEST(SettingsFile, ASaveStartsFromTheFileAsItIsThen) {
    // A save reads the file again: what changed since the load is kept, and
    // a first save's writes do not linger in the next one.
    TempFolder temp;
    PosixFileSystem fs;
    const std::string path = temp / "s.ini";
    TempFolder::Write(path, "[Saver Options]\nTimer Tick=3\n");
    SettingsFile file(path, fs);
    Settings settings;
    LoadSettings(settings, file, 1024);
    // The file changes after the load; the save must merge into this text, not the text read at
    // load time.
    TempFolder::Write(path, "; added by hand\n[Saver Options]\nTimer Tick=3\nMy Note=keep\n");
    settings.SaverOptions.TimerTick = 9;
    SaveSettings(settings, file);
    const std::string first = TempFolder::Read(path);
    EXPECT_TRUE(first.starts_with("; added by hand\n[Saver Options]\nTimer Tick=9\nMy Note=keep\n")) << first;

    // The reread file now starts with a byte-order mark. The expected result is the same bytes
    // with only Timer Tick changed, so the first save's writes are not replayed.
    TempFolder::Write(path, "\xEF\xBB\xBF" + first);  // the same text behind a byte-order mark
    settings.SaverOptions.TimerTick = 8;
    SaveSettings(settings, file);
    std::string expected = "\xEF\xBB\xBF" + first;
    // 12 is the length of "Timer Tick=9".
    expected.replace(expected.find("Timer Tick=9"), 12, "Timer Tick=8");
    EXPECT_EQ(TempFolder::Read(path), expected);
}

TEST(SettingsFile, BadFilesLoadAsWritten) {
    struct Case {
        const char* what;
        std::string contents;
        int timerTick;
        int maxCreatures;
    };
    // Each case gives the Timer Tick and Maximum Number Of Creatures the load must produce. The
    // defaults 10 and 500 are used when no section or usable value exists, and numbers out of
    // range fall back to them. The last duplicate wins across repeated sections, and 0 and -1 are
    // kept as written.
    const Case cases[] = {
        {"empty", "", 10, 500},
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe[=]\n", 22), 10, 500},
        {"no sections", "Timer Tick=3\n", 10, 500},
        {"duplicates", "[Saver Options]\nTimer Tick=3\n[Saver Options]\nTimer Tick=4\nTimer Tick=5\n", 5, 500},
        {"megabyte line", "[Saver Options]\nDescription=" + std::string(3 << 20, 'z') + "\nTimer Tick=6\n", 6, 500},
        {"out of range", "[Saver Options]\nTimer Tick=4294967297\nMaximum Number Of Creatures=-99999999999\n", 10, 500},
        {"zero and negative", "[Saver Options]\nTimer Tick=0\nMaximum Number Of Creatures=-1\n", 0, -1},
        {"BOM and CRLF", "\xEF\xBB\xBF[Saver Options]\r\nTimer Tick=7\r\n", 7, 500},
    };
    for (const auto& c : cases) {
        TempFolder temp;
        PosixFileSystem fs;
        const std::string path = temp / "s.ini";
        TempFolder::Write(path, c.contents);
        SettingsFile file(path, fs);
        Settings settings;
        LoadSettings(settings, file, 1024);
        EXPECT_TRUE(settings.SettingsLoaded) << c.what;
        EXPECT_EQ(settings.SaverOptions.TimerTick, c.timerTick) << c.what;
        EXPECT_EQ(settings.SaverOptions.MaxCreatures, c.maxCreatures) << c.what;
        // Every bad file must still save, and a reload must give the same options, so what the
        // load made of the file survives the save.
        EXPECT_EQ(SaveMessage(settings, file), "saved") << c.what;
        Settings again;
        LoadSettings(again, file, 1024);
        EXPECT_EQ(again.SaverOptions, settings.SaverOptions) << c.what;
    }
}

TEST(SettingsFile, AFailedSaveLeavesThePreviousFile) {
    // Every step of the save is failed in turn; Nothing is left out.
    for (const auto failing :
         {FailingFileSystem::Fail::Write, FailingFileSystem::Fail::Mode, FailingFileSystem::Fail::Sync,
          FailingFileSystem::Fail::Rename, FailingFileSystem::Fail::Temporary}) {
        TempFolder temp;
        FailingFileSystem fs;
        const std::string path = temp / "Tavones Daro.ini";
        const std::string previous = "[Saver Options]\nTimer Tick=3\n";
        TempFolder::Write(path, previous);
        SettingsFile file(path, fs);
        Settings settings;
        LoadSettings(settings, file, 1024);
        settings.SaverOptions.TimerTick = 15;
        fs.failing = failing;
        // Every failing step reports the same message, naming the settings path.
        EXPECT_EQ(SaveMessage(settings, file), "Failed to set data for '" + path + "'");
        EXPECT_EQ(TempFolder::Read(path), previous);
        // The previous bytes are intact and only the settings file remains, so any partial or
        // unrenamed temporary file was removed.
        EXPECT_EQ(EntriesIn(temp.Path()), 1u) << "the temporary file " << fs.temporary << " is left";
    }
}

TEST(SettingsFile, ASaveKeepsTheFilesPermissionBits) {
    // Set-id and sticky bits are the only ones dropped.
    const std::uint32_t modes[][2] = {{0644, 0644}, {0600, 0600}, {0660, 0660},  {0755, 0755},
                                      {0602, 0602}, {0620, 0620}, {04764, 0764}, {01666, 0666}};
    for (const auto& [before, after] : modes) {
        TempFolder temp;
        PosixFileSystem fs;
        const std::string path = temp / "s.ini";
        TempFolder::Write(path, "[Saver Options]\nTimer Tick=3\n");
        // chmod after writing sets the exact bits, whatever the process umask is.
        ASSERT_EQ(::chmod(path.c_str(), before), 0);
        SettingsFile file(path, fs);
        Settings settings;
        LoadSettings(settings, file, 1024);
        settings.SaverOptions.TimerTick = 9;
        EXPECT_EQ(SaveMessage(settings, file), "saved") << std::oct << before;
        EXPECT_NE(TempFolder::Read(path).find("Timer Tick=9\n"), std::string::npos) << std::oct << before;
        EXPECT_EQ(ModeOf(path), after) << std::oct << before;
    }
}

TEST(SettingsFile, NeverReplacesAFileItsOwnerMayNotWrite) {
    // Judged by the mode bits, so the file stays as it is when root saves too
    // (root could open it for writing).
    for (const std::uint32_t mode : {0444u, 0400u, 0466u, 0000u}) {
        TempFolder temp;
        PosixFileSystem fs;
        const std::string path = temp / "Tavones Daro.ini";
        const std::string previous = "[Saver Options]\nTimer Tick=3\n";
        TempFolder::Write(path, previous);
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        SettingsFile file(path, fs);
        Settings settings;
        LoadSettings(settings, file, 1024);
        settings.SaverOptions.TimerTick = 9;
        EXPECT_EQ(SaveMessage(settings, file), "Failed to set data for '" + path + "'") << std::oct << mode;
        EXPECT_EQ(ModeOf(path), mode) << std::oct << mode;
        ::chmod(path.c_str(), 0600);
        EXPECT_EQ(TempFolder::Read(path), previous) << std::oct << mode;
        EXPECT_EQ(EntriesIn(temp.Path()), 1u) << std::oct << mode;
    }

    // Through a symbolic link the file it names is judged.
    TempFolder temp;
    PosixFileSystem fs;
    TempFolder::Write(temp / "real.ini", "[Saver Options]\nTimer Tick=3\n");
    ASSERT_EQ(::chmod((temp / "real.ini").c_str(), 0444), 0);
    std::filesystem::create_symlink(temp / "real.ini", temp / "link.ini");
    SettingsFile file(temp / "link.ini", fs);
    Settings settings;
    LoadSettings(settings, file, 1024);
    // The message names the link path given to SettingsFile, not its target.
    EXPECT_EQ(SaveMessage(settings, file), "Failed to set data for '" + (temp / "link.ini") + "'");
    // The refused save leaves the link itself in place rather than replacing it.
    EXPECT_TRUE(std::filesystem::is_symlink(temp / "link.ini"));
}

TEST(SettingsFile, AFolderThatCannotBeMade) {
    TempFolder temp;
    PosixFileSystem fs;
    TempFolder::Write(temp / "plain-file", "x");
    // A file where a folder should be stops even root.
    const std::string path = temp / "plain-file/zandrel/Tavones Daro.ini";
    SettingsFile file(path, fs);
    Settings settings;
    LoadSettings(settings, file, 800);
    EXPECT_TRUE(settings.SettingsLoaded);
    EXPECT_EQ(settings.CreatureProperties[0].StartingCount, 8);
    // The error names the first path part that could not become a folder, the plain file itself.
    EXPECT_EQ(SaveMessage(settings, file), "Failed to create key " + (temp / "plain-file"));
}

TEST(SettingsFile, AReadOnlyFolder) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
    TempFolder temp;
    PosixFileSystem fs;
    const std::string path = temp / "Tavones Daro.ini";
    TempFolder::Write(path, "[Saver Options]\nTimer Tick=3\n");
    ::chmod(temp.Path().c_str(), 0500);
    SettingsFile file(path, fs);
    Settings settings;
    LoadSettings(settings, file, 1024);
    EXPECT_EQ(SaveMessage(settings, file), "Failed to set data for '" + path + "'");
    EXPECT_EQ(TempFolder::Read(path), "[Saver Options]\nTimer Tick=3\n");
}

TEST(SettingsFile, NeverReplacesAFileItCannotRead) {
    TempFolder temp;
    PosixFileSystem fs;
    const std::string folderPath = temp / "is-a-folder.ini";
    // A folder at the settings path cannot be read as a file; the load still gives defaults, but
    // the save refuses to replace it.
    std::filesystem::create_directory(folderPath);
    SettingsFile folder(folderPath, fs);
    Settings settings;
    LoadSettings(settings, folder, 1024);
    EXPECT_TRUE(settings.SettingsLoaded);
    EXPECT_EQ(settings.SaverOptions, DefaultSaverOptions());
    EXPECT_EQ(SaveMessage(settings, folder), "Failed to set data for '" + folderPath + "'");

    const std::string hugePath = temp / "huge.ini";
    // A file one byte over MaxFileSize is not read, and the save must not overwrite content it
    // never read.
    TempFolder::Write(hugePath, std::string(SettingsFile::MaxFileSize + 1, '\n'));
    SettingsFile huge(hugePath, fs);
    LoadSettings(settings, huge, 1024);
    EXPECT_EQ(SaveMessage(settings, huge), "Failed to set data for '" + hugePath + "'");
    EXPECT_EQ(std::filesystem::file_size(hugePath), SettingsFile::MaxFileSize + 1);
}

TEST(SettingsFile, SavesThroughASymbolicLink) {
    TempFolder temp;
    PosixFileSystem fs;
    std::filesystem::create_directory(temp / "dotfiles");
    TempFolder::Write(temp / "dotfiles/real.ini", "[Saver Options]\nTimer Tick=3\n");
    std::filesystem::create_symlink(temp / "dotfiles/real.ini", temp / "link.ini");
    SettingsFile file(temp / "link.ini", fs);
    Settings settings;
    LoadSettings(settings, file, 1024);
    settings.SaverOptions.TimerTick = 9;
    // The save goes through the link into its target in another folder and leaves the link in
    // place.
    SaveSettings(settings, file);
    EXPECT_TRUE(std::filesystem::is_symlink(temp / "link.ini"));
    EXPECT_NE(TempFolder::Read(temp / "dotfiles/real.ini").find("Timer Tick=9\n"), std::string::npos);
}

}  // namespace
}  // namespace tavones
