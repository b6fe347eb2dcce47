// The Debian package as XScreenSaver meets it: the package built by the
// package_deb test is unpacked into a scratch root, XScreenSaver (its real
// daemon, on an Xvfb of the test's own) runs the hack through the link in
// the package's hacks folder with arguments as its settings window passes
// them, the screen shows the scene, and deactivation ends the hack, which
// saves the settings file's own values rather than the run's.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "ChildProcess.h"
#include "ScreenChecks.h"
#include "XClient.h"
#include "XvfbServer.h"
#include "gfx/linux/LibPngFile.h"

namespace tavones::e2e {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int ScreenWidth = 1024;
constexpr int ScreenHeight = 768;
// XScreenSaver refuses to run as root; as root the test runs it as "nobody".
constexpr uid_t Nobody = 65534;

bool IsDrawn(std::uint32_t p) { return (p & 0xFFFFFF) != 0; }

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Processes running `program` (by its resolved path).
int RunningCopies(const fs::path& program) {
    int count = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
        std::error_code ignored;
        const fs::path exe = fs::read_symlink(entry.path() / "exe", ignored);
        if (!ignored && exe == program) ++count;
    }
    return count;
}

class InstalledPackageTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tavones-package-e2e-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        log_ = (dir_ / "xscreensaver.log").string();
    }
    void TearDown() override {
        if (HasFailure()) std::printf("--- xscreensaver and hack output ---\n%s--- end ---\n", Read(log_).c_str());
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    fs::path dir_;
    std::string log_;
};

TEST_F(InstalledPackageTest, XScreenSaverRunsTheInstalledHackAndDeactivationEndsItWithTheFileValuesSaved) {
    if (access("/usr/bin/xscreensaver", X_OK) != 0 || access("/usr/bin/xscreensaver-command", X_OK) != 0)
        GTEST_SKIP() << "xscreensaver is not installed";
    const bool asRoot = geteuid() == 0;
    if (asRoot && access("/usr/bin/setpriv", X_OK) != 0)
        GTEST_SKIP() << "running as root without setpriv: cannot run xscreensaver as an unprivileged user";

    // The package, unpacked as dpkg would install it, under a scratch root.
    fs::path deb;
    for (const auto& entry : fs::directory_iterator(TAVONES_PACKAGE_TEST_DIR))
        if (entry.path().extension() == ".deb") deb = entry.path();
    ASSERT_FALSE(deb.empty()) << "no package in " TAVONES_PACKAGE_TEST_DIR " (the package_deb test makes it)";
    const fs::path root = dir_ / "root";
    {
        ChildProcess unpack({"dpkg-deb", "-x", deb.string(), root.string()}, {}, log_);
        ASSERT_EQ(unpack.WaitFor(60s), 0) << "dpkg-deb -x failed";
    }
    const fs::path hack = root / "usr/libexec/xscreensaver/tavones-daro";
    const fs::path program = fs::canonical(hack);
    ASSERT_EQ(program, fs::canonical(root / "usr/bin/tavones-daro"));

    // The settings file's own values; the run overrides three of them with
    // the defaults, so the screen shows the default settings.
    const fs::path settings = dir_ / "settings.ini";
    std::ofstream(settings) << "[Saver Options]\nHoriz Scroll=0\nMaximum Number Of Creatures=300\nShow Census=0\n";
    std::ofstream(dir_ / ".xscreensaver")
        << "mode: one\nselected: 0\ntimeout: 0:30:00\nlock: False\nsplash: False\nfade: False\nunfade: False\n"
           "programs: \"Tavones Daro\" "
        << hack.string() << " --root --horiz-scroll --max-creatures 500 --show-census --fps --settings "
        << settings.string() << " \\n\n";
    std::vector<std::string> asUser;
    if (asRoot) {
        asUser = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
        ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
        for (const fs::path& p : {dir_, settings, dir_ / ".xscreensaver"})
            ASSERT_EQ(chown(p.c_str(), Nobody, Nobody), 0);
        fs::create_directories(dir_ / "runtime");
        ASSERT_EQ(chown((dir_ / "runtime").c_str(), Nobody, Nobody), 0);
    }
    fs::create_directories(dir_ / "runtime");
    fs::permissions(dir_ / "runtime", fs::perms::owner_all, fs::perm_options::replace);

    XvfbServer xvfb(ScreenWidth, ScreenHeight);
    ASSERT_TRUE(xvfb.Running()) << "Xvfb did not start";
    XClient x(xvfb.Display());
    ASSERT_TRUE(x.Connected());
    const std::map<std::string, std::string> environment = {{"DISPLAY", xvfb.Display()},
                                                            {"HOME", dir_.string()},
                                                            {"XDG_CONFIG_HOME", (dir_ / "config").string()},
                                                            {"XDG_RUNTIME_DIR", (dir_ / "runtime").string()},
                                                            {"QT_QPA_PLATFORM", ""},
                                                            {"WAYLAND_DISPLAY", ""},
                                                            {"XSCREENSAVER_WINDOW", ""}};

    std::vector<std::string> daemonArgs = asUser;
    daemonArgs.insert(daemonArgs.end(), {"xscreensaver", "-no-splash", "-verbose"});
    ChildProcess daemon(daemonArgs, environment, log_);
    ASSERT_TRUE(daemon.Started());
    auto command = [&](const char* what) {
        std::vector<std::string> args = asUser;
        args.insert(args.end(), {"xscreensaver-command", what});
        ChildProcess tool(args, environment, log_);
        return tool.WaitFor(10s) == 0;
    };
    ASSERT_TRUE(WaitUntil([&] { return command("-activate"); }, 20s)) << "xscreensaver did not answer";

    // The scene and the panel on the screen, drawn by the package's program
    // (scrolling, so the panel is anywhere).
    Bitmap shot;
    const bool shown = WaitUntil(
        [&] {
            shot = x.Grab(x.Root());
            return Count(shot, 0, 0, ScreenWidth, shot.Height(), IsText) > 300 &&
                   Count(shot, 0, 0, ScreenWidth, shot.Height(),
                         [](std::uint32_t p) { return IsDrawn(p) && !IsText(p); }) > 300;
        },
        30s);
    if (!shown && !shot.Empty()) WritePng(shot, TAVONES_PACKAGE_TEST_DIR "/xscreensaver.png");
    ASSERT_TRUE(shown) << "no scene with panel on the screen; see " TAVONES_PACKAGE_TEST_DIR "/xscreensaver.png";
    // A picture for a look after a second and a half, with --fps's first figures.
    std::this_thread::sleep_for(1500ms);
    WritePng(x.Grab(x.Root()), TAVONES_PACKAGE_TEST_DIR "/xscreensaver.png");
    EXPECT_EQ(RunningCopies(program), 1);

    ASSERT_TRUE(command("-deactivate"));
    EXPECT_TRUE(WaitUntil([&] { return RunningCopies(program) == 0; }, 15s)) << "the hack did not end";
    const std::string saved = Read(settings);
    EXPECT_NE(saved.find("[11 Properties]"), std::string::npos) << "the hack did not save:\n" << saved;
    EXPECT_NE(saved.find("Maximum Number Of Creatures=300\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Show Census=0\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Horiz Scroll=0\n"), std::string::npos) << saved;

    command("-exit");
    if (!daemon.WaitFor(5s)) daemon.Signal(SIGTERM);
}

}  // namespace
}  // namespace tavones::e2e
