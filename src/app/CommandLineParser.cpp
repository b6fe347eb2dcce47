#include "app/CommandLineParser.h"

#include <cstdint>
#include <limits>
#include <string_view>

#include "app/CommandLineError.h"
#include "app/OverrideOptionTable.h"
#include "store/SettingsTable.h"
#include "util/Text.h"

namespace tavones {
namespace {

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The switch: the argument upper-cased without its first character, whatever
// that is. A multi-byte UTF-8 character counts as one.
std::string SwitchOf(const std::string& argument) {
    std::size_t skip = argument.empty() ? 0 : 1;
    while (skip < argument.size() && (static_cast<unsigned char>(argument[skip]) & 0xC0) == 0x80) ++skip;
    std::string result;
    for (std::size_t i = skip; i < argument.size(); ++i) result += UpperAscii(argument[i]);
    return result;
}

// The host's window after /p or /a: the program's integer rule, 0 when it is
// not a number or does not fit 32 bits. A negative number keeps its bits, as
// a handle would.
WindowHandle HostHandle(const std::string& text) {
    const auto value = TryParseInt(text);
    return value ? static_cast<WindowHandle>(*value) : 0;
}

WindowHandle ParseWindowId(const std::string& text, const std::string& where) {
    const auto value = ParseUnsigned(text, 0xFFFFFFFFu);
    if (!value || *value == 0) throw CommandLineError("invalid window id '" + text + "' " + where);
    return static_cast<WindowHandle>(*value);
}

HeadlessOptions::Size ParseSize(const std::string& text, const std::string& option) {
    const auto x = text.find_first_of("xX");
    if (x != std::string::npos) {
        const auto width = ParseUnsigned(std::string_view(text).substr(0, x), MaxHeadlessSide, false);
        const auto height = ParseUnsigned(std::string_view(text).substr(x + 1), MaxHeadlessSide, false);
        if (width && height && *width > 0 && *height > 0) return {static_cast<int>(*width), static_cast<int>(*height)};
    }
    throw CommandLineError("invalid size '" + text + "' for " + option + " (expected WxH, each 1 to " +
                           std::to_string(MaxHeadlessSide) + ")");
}

enum class Option {
    Help, Version, Root, Window, WindowId, Settings, Seed, ContactSheet,
    Headless, Iterations, Size, Trace, Frame, Preview, Save, Delay, Fps,
};

struct OptionSpec {
    const char* Name;  // without the leading hyphens
    Option Id;
    bool TakesValue;
};

constexpr OptionSpec Options[] = {
    {"help", Option::Help, false},          {"version", Option::Version, false},
    {"root", Option::Root, false},          {"window", Option::Window, false},
    {"window-id", Option::WindowId, true},  {"settings", Option::Settings, true},
    {"seed", Option::Seed, true},           {"contact-sheet", Option::ContactSheet, true},
    {"headless", Option::Headless, false},  {"iterations", Option::Iterations, true},
    {"size", Option::Size, true},           {"trace", Option::Trace, true},
    {"frame", Option::Frame, true},         {"preview", Option::Preview, true},
    {"save", Option::Save, false},          {"delay", Option::Delay, true},
    {"fps", Option::Fps, false},
};

// Longest --delay accepted: ten seconds, far slower than the slowest tick.
constexpr std::uint64_t MaxDelayMicroseconds = 10'000'000;

const OptionSpec* FindOption(std::string_view name) {
    for (const auto& option : Options) {
        if (name == option.Name) return &option;
    }
    return nullptr;
}

// XScreenSaver passes these with one hyphen; every other single-hyphen
// argument is a screen-saver switch ("-s").
bool IsXScreenSaverFlag(std::string_view argument) {
    return argument == "-root" || argument == "-window" || argument == "-window-id";
}

// A saver option set for this run: the value checked against what the
// option offers, stored as the settings file would hold it.
CommandLine::SettingOverride ParseOverride(const OverrideOption& option, bool negated, const std::string& value,
                                           const std::string& shown) {
    std::string stored;
    switch (option.Shape) {
    case OverrideOption::Form::Number: {
        const NumberRange range = RangeOf(option);
        const auto number = ParseUnsigned(value, static_cast<std::uint64_t>(range.High), false);
        if (!number || static_cast<long long>(*number) < range.Low)
            throw CommandLineError("invalid value '" + value + "' for " + shown + " (expected " +
                                   std::to_string(range.Low) + " to " + std::to_string(range.High) + ")");
        stored = std::to_string(*number);
        break;
    }
    case OverrideOption::Form::Switch: stored = negated ? "0" : "1"; break;
    case OverrideOption::Form::Direction:
        if (value == option.FalseWord) stored = "0";
        else if (value == option.TrueWord) stored = "1";
        else
            throw CommandLineError("invalid value '" + value + "' for " + shown + " (expected " + option.FalseWord +
                                   " or " + option.TrueWord + ")");
        break;
    }
    return {SaverOptionsSection, option.ValueName, stored};
}

}  // namespace

StartupState ParseCommandLine(const std::vector<std::string>& args, PlatformServices& platform) {
    StartupState state;
    if (args.empty()) {
        state.SaverMode = smSettings;
        return state;
    }
    const std::string sw = SwitchOf(args[0]);
    const std::string second = args.size() == 2 ? args[1] : std::string();
    if (sw.starts_with("C")) {
        state.SaverMode = smHostSettings;
        state.OwnerWindow = platform.ForegroundWindow();
    } else if (sw == "A" && args.size() >= 2) {
        state.SaverMode = smChangePassword;
        state.ParentWindow = HostHandle(second);
    } else if (sw == "P" && args.size() >= 2) {
        state.SaverMode = smPreview;
        state.IsPreview = true;
        state.ParentWindow = HostHandle(second);
    } else {
        state.SaverMode = smSaver;
        state.OwnerWindow = platform.ForegroundWindow();
    }
    return state;
}

CommandLine ParseArguments(const std::vector<std::string>& args, const EnvironmentLookup& environment,
                           PlatformServices& platform) {
    CommandLine line;
    std::vector<std::string> switches;
    bool root = false;
    std::optional<WindowHandle> windowId;
    bool window = false;
    bool headless = false;
    std::optional<std::int64_t> iterations;
    HeadlessOptions headlessOptions;
    std::string firstHeadlessOnly;  // the first option that needs --headless
    std::string firstOverride;      // the first option that changes a setting for this run
    bool optionsEnded = false;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& argument = args[i];
        const bool isLong = argument.size() > 2 && argument.starts_with("--");
        if (optionsEnded || (!isLong && !IsXScreenSaverFlag(argument))) {
            if (argument == "--" && !optionsEnded) {
                optionsEnded = true;
                continue;
            }
            switches.push_back(argument);
            continue;
        }
        std::string_view name = std::string_view(argument).substr(isLong ? 2 : 1);
        std::optional<std::string> inlineValue;
        if (const auto eq = name.find('='); eq != std::string_view::npos && isLong) {
            inlineValue = std::string(name.substr(eq + 1));
            name = name.substr(0, eq);
        }
        const OptionSpec* option = FindOption(name);
        const std::string shown = "--" + std::string(name);
        bool negated = false;
        const OverrideOption* override = (option == nullptr && isLong) ? FindOverrideOption(name, &negated) : nullptr;
        if (option == nullptr && override == nullptr) throw CommandLineError("unknown option '" + argument + "'");
        const bool takesValue = option ? option->TakesValue : override->Shape != OverrideOption::Form::Switch;
        std::string value;
        if (takesValue) {
            if (inlineValue) value = *inlineValue;
            else if (i + 1 < args.size()) value = args[++i];
            else throw CommandLineError("option " + shown + " needs a value");
            if (value.empty()) throw CommandLineError("option " + shown + " needs a value");
        } else if (inlineValue) {
            throw CommandLineError("option " + shown + " takes no value");
        }

        if (override != nullptr) {
            line.SettingOverrides.push_back(ParseOverride(*override, negated, value, shown));
            if (firstOverride.empty()) firstOverride = shown;
            continue;
        }
        switch (option->Id) {
        case Option::Help: line.ShowHelp = true; break;
        case Option::Version: line.ShowVersion = true; break;
        case Option::Root: root = true; break;
        case Option::Window: window = true; break;
        case Option::WindowId: windowId = ParseWindowId(value, "for --window-id"); break;
        case Option::Settings: line.SettingsFile = value; break;
        case Option::Seed: {
            const auto seed = ParseUnsigned(value, std::numeric_limits<std::uint64_t>::max());
            if (!seed) throw CommandLineError("invalid seed '" + value + "' (expected 0 to 18446744073709551615)");
            line.Seed = *seed;
            break;
        }
        case Option::ContactSheet: line.ContactSheetFile = value; break;
        case Option::Headless: headless = true; break;
        case Option::Iterations: {
            const auto count =
                ParseUnsigned(value, static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()), false);
            if (!count) throw CommandLineError("invalid iteration count '" + value + "'");
            iterations = static_cast<std::int64_t>(*count);
            break;
        }
        case Option::Size: {
            const auto size = ParseSize(value, shown);
            headlessOptions.Width = size.Width;
            headlessOptions.Height = size.Height;
            break;
        }
        case Option::Trace: headlessOptions.TraceFile = value; break;
        case Option::Frame: headlessOptions.FrameFile = value; break;
        case Option::Preview: headlessOptions.Preview = ParseSize(value, shown); break;
        case Option::Save: headlessOptions.Save = true; break;
        case Option::Delay: {
            const auto delay = ParseUnsigned(value, MaxDelayMicroseconds, false);
            if (!delay)
                throw CommandLineError("invalid delay '" + value + "' (expected 0 to " +
                                       std::to_string(MaxDelayMicroseconds) + " microseconds)");
            line.SettingOverrides.push_back(
                {SaverOptionsSection, "Timer Tick", std::to_string(TimerTickForDelay(static_cast<long long>(*delay)))});
            if (firstOverride.empty()) firstOverride = shown;
            break;
        }
        case Option::Fps: line.ShowFrameRate = true; break;
        }
        const bool headlessOnly = option->Id == Option::Iterations || option->Id == Option::Size ||
                                  option->Id == Option::Trace || option->Id == Option::Frame ||
                                  option->Id == Option::Preview || option->Id == Option::Save;
        if (headlessOnly && firstHeadlessOnly.empty()) firstHeadlessOnly = shown;
    }

    if (line.ShowHelp || line.ShowVersion) return line;

    const bool display = root || windowId || window;
    const bool contactSheet = !line.ContactSheetFile.empty();
    if (!headless && !firstHeadlessOnly.empty())
        throw CommandLineError("option " + firstHeadlessOnly + " needs --headless");
    if (headless && !iterations) throw CommandLineError("--headless needs --iterations N");
    if (headless && contactSheet) throw CommandLineError("--headless and --contact-sheet cannot be combined");
    if ((headless || contactSheet) && display)
        throw CommandLineError(std::string(headless ? "--headless" : "--contact-sheet") +
                               " cannot be combined with --root, --window-id or --window");
    if (window && (root || windowId)) throw CommandLineError("--window cannot be combined with --root or --window-id");
    if ((headless || contactSheet || display) && !switches.empty())
        throw CommandLineError("unexpected argument '" + switches.front() + "'");
    if (contactSheet && !firstOverride.empty())
        throw CommandLineError("--contact-sheet cannot be combined with " + firstOverride);
    if (headless && line.ShowFrameRate) throw CommandLineError("--fps needs a window; --headless has none");

    if (headless) {
        headlessOptions.Iterations = *iterations;
        headlessOptions.Seed = line.Seed;
        headlessOptions.SettingsFile = line.SettingsFile;
        line.Headless = headlessOptions;
        line.Startup.SaverMode = smSaver;
        return line;
    }
    if (contactSheet) return line;
    if (!display) {
        line.Startup = ParseCommandLine(switches, platform);
        // The settings modes save what the dialog edits; a value set for one
        // run would be saved with it, or undo the dialog's change.
        const tSaverMode mode = line.Startup.SaverMode;
        const bool saverRun = mode == smSaver || mode == smPreview;
        const std::string firstSaverOnly = !firstOverride.empty() ? firstOverride : line.ShowFrameRate ? "--fps" : "";
        if (!saverRun && !firstSaverOnly.empty())
            throw CommandLineError("option " + firstSaverOnly +
                                   " applies only to a saver run (/s, /p, --root, --window-id, --window or --headless)");
        return line;
    }

    // A host's window, the root or an ordinary window: the full-screen saver
    // mode drawn elsewhere.
    if (windowId) {
        line.Display = SaverDisplay::HostWindow;
        line.DisplayWindow = *windowId;
    } else if (root) {
        const auto variable = environment ? environment("XSCREENSAVER_WINDOW") : std::nullopt;
        if (variable && !variable->empty()) {
            line.Display = SaverDisplay::HostWindow;
            line.DisplayWindow = ParseWindowId(*variable, "in $XSCREENSAVER_WINDOW");
        } else {
            line.Display = SaverDisplay::RootWindow;
        }
    } else {
        line.Display = SaverDisplay::OrdinaryWindow;
    }
    line.Startup.SaverMode = smSaver;
    line.Startup.OwnerWindow = platform.ForegroundWindow();
    return line;
}

std::string UsageText() {
    std::string text =
           "Usage: tavones-daro [SWITCH [WINDOW]] [OPTIONS]\n"
           "An artificial-life screen saver.\n"
           "\n"
           "Screen-saver switches (as screen-saver hosts pass them):\n"
           "  (none)            open the settings dialog\n"
           "  /c, /c:WINDOW     open the settings dialog for the host\n"
           "  /s                run full screen\n"
           "  /p WINDOW         run as a preview inside WINDOW\n"
           "  /a WINDOW         change the screen-saver password (does nothing on Linux)\n"
           "\n"
           "XScreenSaver and desktop:\n"
           "  --root, -root             draw into $XSCREENSAVER_WINDOW, else the root window\n"
           "  --window-id ID, -window-id ID\n"
           "                            draw into window ID (decimal or 0xHEX)\n"
           "  --window, -window         run in an ordinary window (Esc or q closes it)\n"
           "\n"
           "Options:\n"
           "  --settings FILE           use FILE instead of\n"
           "                            $XDG_CONFIG_HOME/zandrel/Tavones Daro.ini\n"
           "  --seed S                  seed the random generator (saver and headless)\n"
           "  --contact-sheet FILE.png  write all 65 pictures with their indices\n"
           "  --headless --iterations N [--seed S] [--size WxH] [--settings FILE]\n"
           "             [--trace FILE.csv] [--frame FILE.png] [--preview WxH] [--save]\n"
           "                            run N steps without a window (default size 1024x768);\n"
           "                            settings are saved only with --save\n"
           "  --help                    show this text\n"
           "  --version                 show the version\n"
           "\n"
           "Settings for one saver run (the settings file keeps its own values):\n";
    for (const auto& option : OverrideOptions()) {
        std::string synopsis = std::string("  --") + option.Name;
        std::string detail;
        switch (option.Shape) {
        case OverrideOption::Form::Number: {
            const NumberRange range = RangeOf(option);
            synopsis += " N";
            detail = " (" + std::to_string(range.Low) + " to " + std::to_string(range.High) + ")";
            break;
        }
        case OverrideOption::Form::Switch: synopsis += ", --no-" + std::string(option.Name); break;
        case OverrideOption::Form::Direction:
            synopsis += " " + std::string(option.FalseWord) + "|" + option.TrueWord;
            break;
        }
        text += synopsis;
        text += synopsis.size() < 28 ? std::string(28 - synopsis.size(), ' ') : "\n" + std::string(28, ' ');
        std::string shownDefault = DefaultArgument(option);
        if (option.Shape == OverrideOption::Form::Switch) shownDefault = shownDefault == "true" ? "on" : "off";
        text += option.Label + detail + ", default " + shownDefault + "\n";
    }
    text += "  --delay MICROSECONDS      XScreenSaver's frame delay, as the nearest simulation speed\n"
            "  --fps                     show the frame rate and CPU load in the panel\n";
    return text;
}

}  // namespace tavones
