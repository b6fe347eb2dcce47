/*
 * Turns the program's argument list into a CommandLine. Screen-saver switches (/s, /p, /c, /a) go
 * into StartupState, long and single-hyphen options are looked up in the option tables, and saver
 * settings for one run become SettingOverrides. ParseArguments first collects every option,
 * remembering the first of each restricted kind. It then checks the combinations in a fixed order
 * and finally picks the display or parses the remaining switches. The foreground window is left to
 * RecordOwnerWindow, which is called after parsing; ParseCommandLine is the switch-only path that
 * records it at once. UsageText builds the help from the same tables, so the help lists the
 * options in the same order as the tables.
 */
#include "app/CommandLineParser.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string_view>

#include "app/CommandLineError.h"
#include "app/HostSystem.h"
#include "app/LongOptionTable.h"
#include "app/OverrideOptionTable.h"
#include "store/SettingsTable.h"
#include "util/Text.h"

namespace tavones {
namespace {

// Only ASCII letters change. Bytes of multi-byte UTF-8 characters pass through untouched.
char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The switch: the argument upper-cased without its first character, whatever
// that is. A multi-byte UTF-8 character counts as one.
std::string SwitchOf(const std::string& argument) {
    // Continuation bytes (10xxxxxx) after the first character are skipped too. "/c:123" gives
    // "C:123", and "–s" with a three-byte dash gives "S".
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
    // The id must be 1 to 0xFFFFFFFF. Zero and text that is not a number throw, naming where the
    // id came from.
    const auto value = ParseUnsigned(text, 0xFFFFFFFFu);
    if (!value || *value == 0) throw CommandLineError("invalid window id '" + text + "' " + where);
    return static_cast<WindowHandle>(*value);
}

HeadlessOptions::Size ParseSize(const std::string& text, const std::string& option) {
    // The first x or X splits the text: "640x480" gives 640 by 480. "x480", "640x" and "640" all
    // fail, as does either side being 0 or over MaxHeadlessSide.
    const auto x = text.find_first_of("xX");
    if (x != std::string::npos) {
        const auto width = ParseUnsigned(std::string_view(text).substr(0, x), MaxHeadlessSide, false);
        const auto height = ParseUnsigned(std::string_view(text).substr(x + 1), MaxHeadlessSide, false);
        if (width && height && *width > 0 && *height > 0) return {static_cast<int>(*width), static_cast<int>(*height)};
    }
    throw CommandLineError("invalid size '" + text + "' for " + option + " (expected WxH, each 1 to " +
                           std::to_string(MaxHeadlessSide) + ")");
}

using Id = LongOption::Id;

// Longest --delay accepted: ten seconds, far slower than the slowest tick.
constexpr std::uint64_t MaxDelayMicroseconds = 10'000'000;

// XScreenSaver passes its options with one hyphen; every other single-hyphen
// argument is a screen-saver switch ("-s").
bool IsSingleHyphenOption(std::string_view argument) {
    // "-" alone and anything starting with "--" are excluded. A single-hyphen word counts as an
    // option only when the table marks it SingleHyphen, so "-s" stays a switch.
    if (argument.size() < 2 || argument[0] != '-' || argument[1] == '-') return false;
    const LongOption* option = FindLongOption(argument.substr(1));
    return option != nullptr && option->SingleHyphen;
}

// The options of one scope, for messages.
std::vector<std::string> OptionsOf(OptionScope scope) {
    // The names come back in the table's order, with "--" added.
    std::vector<std::string> names;
    for (const auto& option : LongOptions()) {
        if (option.Scope == scope) names.push_back(std::string("--") + option.Name);
    }
    return names;
}

// "a, b or c".
std::string Alternatives(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // {"a","b","c"} gives "a, b or c", {"a"} gives "a" and an empty list gives "".
        if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
        text += names[i];
    }
    return text;
}

// The switches without the window system: ParseCommandLine less the
// foreground window.
StartupState ParseSwitches(const std::vector<std::string>& args) {
    StartupState state;
    // No arguments at all opens the settings dialog.
    if (args.empty()) {
        state.SaverMode = smSettings;
        return state;
    }
    const std::string sw = SwitchOf(args[0]);
    // The window text is used only when there are exactly two arguments. With three or more, the
    // handle is read from empty text.
    const std::string second = args.size() == 2 ? args[1] : std::string();
    // "/c" and "/c:WINDOW" both match; the window after the colon is not read here.
    if (sw.starts_with("C")) {
        state.SaverMode = smHostSettings;
    } else if (sw == "A" && args.size() >= 2) {
        state.SaverMode = smChangePassword;
        state.ParentWindow = HostHandle(second);
    } else if (sw == "P" && args.size() >= 2) {
        state.SaverMode = smPreview;
        state.IsPreview = true;
        state.ParentWindow = HostHandle(second);
    } else {
        state.SaverMode = smSaver;
    }
    return state;
}

// Only the host-settings dialog and the full-screen saver keep the foreground window as their
// owner.
bool RecordsOwnerWindow(tSaverMode mode) { return mode == smHostSettings || mode == smSaver; }

// A saver option set for this run: the value checked against what the
// option offers, stored as the settings file would hold it.
CommandLine::SettingOverride ParseOverride(const OverrideOption& option, bool negated, const std::string& value,
                                           const std::string& shown) {
    std::string stored;
    switch (option.Shape) {
        case OverrideOption::Form::Number: {
            const NumberRange range = RangeOf(option);
            // The range's top is passed to ParseUnsigned and its bottom is checked afterwards. For
            // a range of 1 to 20, "0" parses but throws, and "21" fails to parse.
            const auto number = ParseUnsigned(value, static_cast<std::uint64_t>(range.High), false);
            if (!number || static_cast<long long>(*number) < range.Low)
                throw CommandLineError("invalid value '" + value + "' for " + shown + " (expected " +
                                       std::to_string(range.Low) + " to " + std::to_string(range.High) + ")");
            stored = std::to_string(*number);
            break;
        }
        case OverrideOption::Form::Switch:
            // A switch takes no value; the "--no-" spelling, reported through `negated`, stores 0.
            stored = negated ? "0" : "1";
            break;
        case OverrideOption::Form::Direction:
            // The words are compared exactly, so a difference in case throws.
            if (value == option.FalseWord)
                stored = "0";
            else if (value == option.TrueWord)
                stored = "1";
            else
                throw CommandLineError("invalid value '" + value + "' for " + shown + " (expected " + option.FalseWord +
                                       " or " + option.TrueWord + ")");
            break;
    }
    return {SaverOptionsSection, option.ValueName, stored};
}

}  // namespace

// Reads only the screen-saver switches; long options are not read on this path.
StartupState ParseCommandLine(const std::vector<std::string>& args, PlatformServices& platform) {
    StartupState state = ParseSwitches(args);
    if (RecordsOwnerWindow(state.SaverMode)) state.OwnerWindow = platform.ForegroundWindow();
    return state;
}

CommandLine ParseArguments(const std::vector<std::string>& args, const EnvironmentLookup& environment) {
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
        // "--" alone is shorter than three characters, so it is not a long option; it ends the
        // options once.
        const bool isLong = argument.size() > 2 && argument.starts_with("--");
        // After "--", every argument, including "--seed", is kept as a switch.
        if (optionsEnded || (!isLong && !IsSingleHyphenOption(argument))) {
            if (argument == "--" && !optionsEnded) {
                optionsEnded = true;
                continue;
            }
            switches.push_back(argument);
            continue;
        }
        std::string_view name = std::string_view(argument).substr(isLong ? 2 : 1);
        std::optional<std::string> inlineValue;
        // Only long options split at "=", as in "--seed=5". "-root=x" keeps "=x" in its name and
        // is reported as unknown.
        if (const auto eq = name.find('='); eq != std::string_view::npos && isLong) {
            inlineValue = std::string(name.substr(eq + 1));
            name = name.substr(0, eq);
        }
        const LongOption* option = FindLongOption(name);
        const std::string shown = "--" + std::string(name);
        bool negated = false;
        // The override table is searched only for "--" names that are not long options. It also
        // recognises the "--no-" form.
        const OverrideOption* override = (option == nullptr && isLong) ? FindOverrideOption(name, &negated) : nullptr;
        if (option == nullptr && override == nullptr) throw CommandLineError("unknown option '" + argument + "'");
        const bool takesValue = option ? option->Value != nullptr : override->Shape != OverrideOption::Form::Switch;
        std::string value;
        if (takesValue) {
            // A missing inline value takes the next argument, whatever it is: "--seed --help"
            // reads "--help" as the seed and throws.
            if (inlineValue)
                value = *inlineValue;
            else if (i + 1 < args.size())
                value = args[++i];
            else
                throw CommandLineError("option " + shown + " needs a value");
            // An empty value, as in "--settings=", is rejected in either spelling.
            if (value.empty()) throw CommandLineError("option " + shown + " needs a value");
        } else if (inlineValue) {
            throw CommandLineError("option " + shown + " takes no value");
        }

        if (override != nullptr) {
            line.SettingOverrides.push_back(ParseOverride(*override, negated, value, shown));
            // Only the first override is remembered, for the messages of the later checks.
            if (firstOverride.empty()) firstOverride = shown;
            continue;
        }
        switch (option->Which) {
            case Id::Help:
                line.ShowHelp = true;
                break;
            case Id::Version:
                line.ShowVersion = true;
                break;
            case Id::Root:
                root = true;
                break;
            case Id::Window:
                window = true;
                break;
            case Id::WindowId:
                windowId = ParseWindowId(value, "for --window-id");
                break;
            case Id::Settings:
                line.SettingsFile = value;
                break;
            case Id::Seed: {
                // The whole 64-bit range is allowed, from 0 to 18446744073709551615.
                const auto seed = ParseUnsigned(value, std::numeric_limits<std::uint64_t>::max());
                if (!seed) throw CommandLineError("invalid seed '" + value + "' (expected 0 to 18446744073709551615)");
                line.Seed = *seed;
                break;
            }
            case Id::ContactSheet:
                line.ContactSheetFile = value;
                break;
            case Id::Headless:
                headless = true;
                break;
            case Id::Iterations: {
                const auto count =
                    ParseUnsigned(value, static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()), false);
                if (!count) throw CommandLineError("invalid iteration count '" + value + "'");
                iterations = static_cast<std::int64_t>(*count);
                break;
            }
            case Id::Size: {
                const auto size = ParseSize(value, shown);
                headlessOptions.Width = size.Width;
                headlessOptions.Height = size.Height;
                break;
            }
            case Id::Trace:
                headlessOptions.TraceFile = value;
                break;
            case Id::Frame:
                headlessOptions.FrameFile = value;
                break;
            case Id::Preview:
                headlessOptions.Preview = ParseSize(value, shown);
                break;
            case Id::Save:
                headlessOptions.Save = true;
                break;
            case Id::Delay: {
                // Allows 0 to 10,000,000 microseconds. TimerTickForDelay turns the delay into a
                // "Timer Tick" override, stored like any other setting for the run.
                const auto delay = ParseUnsigned(value, MaxDelayMicroseconds, false);
                if (!delay)
                    throw CommandLineError("invalid delay '" + value + "' (expected 0 to " +
                                           std::to_string(MaxDelayMicroseconds) + " microseconds)");
                line.SettingOverrides.push_back({SaverOptionsSection, "Timer Tick",
                                                 std::to_string(TimerTickForDelay(static_cast<long long>(*delay)))});
                break;
            }
            case Id::Fps:
                line.ShowFrameRate = true;
                break;
        }
        // Records the first headless-only and first run-setting option by name, for the
        // combination checks below.
        if (option->Scope == OptionScope::HeadlessOnly && firstHeadlessOnly.empty()) firstHeadlessOnly = shown;
        if (option->Scope == OptionScope::RunSetting && firstOverride.empty()) firstOverride = shown;
    }

    // Help and version skip every combination check, so "--help --headless" succeeds without
    // --iterations.
    if (line.ShowHelp || line.ShowVersion) return line;

    const bool display = root || windowId || window;
    const bool contactSheet = !line.ContactSheetFile.empty();
    // The checks run in this order and the first failure wins. "--headless --contact-sheet f"
    // without --iterations reports the missing count first.
    if (!headless && !firstHeadlessOnly.empty())
        throw CommandLineError("option " + firstHeadlessOnly + " needs --headless");
    if (headless && !iterations) throw CommandLineError("--headless needs --iterations N");
    if (headless && contactSheet) throw CommandLineError("--headless and --contact-sheet cannot be combined");
    if ((headless || contactSheet) && display)
        throw CommandLineError(std::string(headless ? "--headless" : "--contact-sheet") + " cannot be combined with " +
                               Alternatives(OptionsOf(OptionScope::Display)));
    if (window && (root || windowId)) throw CommandLineError("--window cannot be combined with --root or --window-id");
    // Leftover switches are only meaningful in a switch run. "--root /s" throws "unexpected
    // argument '/s'".
    if ((headless || contactSheet || display) && !switches.empty())
        throw CommandLineError("unexpected argument '" + switches.front() + "'");
    if (contactSheet && !firstOverride.empty())
        throw CommandLineError("--contact-sheet cannot be combined with " + firstOverride);
    if (headless && line.ShowFrameRate) throw CommandLineError("--fps needs a window; --headless has none");

    if (headless) {
        // Iterations is known to be set, because of the check at the top.
        headlessOptions.Iterations = *iterations;
        headlessOptions.Seed = line.Seed;
        headlessOptions.SettingsFile = line.SettingsFile;
        line.Headless = headlessOptions;
        // A headless run is marked as the full-screen saver; the rest of Startup keeps its
        // defaults.
        line.Startup.SaverMode = smSaver;
        return line;
    }
    // A contact-sheet run leaves Startup at its defaults.
    if (contactSheet) return line;
    if (!display) {
        // The same parsing as ParseCommandLine; the owner window comes later, through
        // RecordOwnerWindow.
        line.Startup = ParseSwitches(switches);
        // The settings modes save what the dialog edits; a value set for one
        // run would be saved with it, or undo the dialog's change.
        const tSaverMode mode = line.Startup.SaverMode;
        const bool saverRun = mode == smSaver || mode == smPreview;
        // A setting override is reported before --fps when both are present.
        const std::string firstSaverOnly = !firstOverride.empty() ? firstOverride : line.ShowFrameRate ? "--fps" : "";
        if (!saverRun && !firstSaverOnly.empty()) {
            // The message lists every way of starting a saver run: /s, /p, the display options in
            // table order, then --headless.
            std::vector<std::string> runs = {"/s", "/p"};
            for (const auto& name : OptionsOf(OptionScope::Display)) runs.push_back(name);
            runs.push_back("--headless");
            throw CommandLineError("option " + firstSaverOnly + " applies only to a saver run (" + Alternatives(runs) +
                                   ")");
        }
        return line;
    }

    // A host's window, the root or an ordinary window: the full-screen saver
    // mode drawn elsewhere.
    if (windowId) {
        // --window-id wins over --root and $XSCREENSAVER_WINDOW.
        line.Display = SaverDisplay::HostWindow;
        line.DisplayWindow = *windowId;
    } else if (root) {
        // An empty lookup function counts as an unset variable. A set but invalid variable throws.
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
    return line;
}

void RecordOwnerWindow(CommandLine& commandLine, PlatformServices& platform) {
    // A headless run is smSaver too, but has no window to own.
    if (commandLine.Headless || !RecordsOwnerWindow(commandLine.Startup.SaverMode)) return;
    commandLine.Startup.OwnerWindow = platform.ForegroundWindow();
}

bool DrawsIntoForeignWindow(const CommandLine& commandLine) {
    // Host and root windows belong to another program, whatever the switches said.
    if (commandLine.Display == SaverDisplay::HostWindow || commandLine.Display == SaverDisplay::RootWindow) return true;
    // The preview's host names its window (a preview with none draws nothing).
    return commandLine.Startup.SaverMode == smPreview;
}

namespace {

// The column the help text of every entry starts in.
constexpr std::size_t HelpColumn = 28;

// One entry of the help: the synopsis, then the help from HelpColumn (on a
// line of its own when the synopsis reaches it), each further line of the
// help indented as far.
void AddEntry(std::string& text, const std::string& synopsis, std::string_view help) {
    // For "  --seed N" (10 characters), the help starts after 18 spaces. A synopsis of 28
    // characters or more puts the help on the next line, after 28 spaces.
    const std::string indent(HelpColumn, ' ');
    const std::string start = "  " + synopsis;
    text += start;
    text += start.size() < HelpColumn ? std::string(HelpColumn - start.size(), ' ') : "\n" + indent;
    for (const char c : help) {
        text += c;
        // Each newline in the help is followed by the indent, so continuation lines line up under
        // the first.
        if (c == '\n') text += indent;
    }
    text += '\n';
}

// The options of `scopes`, in the table's order.
void AddOptions(std::string& text, std::initializer_list<OptionScope> scopes, const HostSystem& host) {
    for (const auto& option : LongOptions()) {
        if (std::find(scopes.begin(), scopes.end(), option.Scope) == scopes.end()) continue;
        std::string synopsis = std::string("--") + option.Name;
        if (option.Value) synopsis += std::string(" ") + option.Value;
        // A single-hyphen option is listed both ways: "--root" becomes "--root, -root".
        if (option.SingleHyphen) synopsis += ", " + synopsis.substr(1);
        std::string help = option.Help;
        // The --settings entry adds the host's settings location as a second help line.
        if (option.Which == LongOption::Id::Settings) help += "\n" + std::string(host.SettingsPlace());
        AddEntry(text, synopsis, help);
    }
}

void AddSection(std::string& text, const char* heading, std::initializer_list<OptionScope> scopes,
                const HostSystem& host) {
    text += "\n";
    text += heading;
    text += "\n";
    AddOptions(text, scopes, host);
}

// A saver setting for one run: its values, what it is and its default.
void AddOverride(std::string& text, const OverrideOption& option) {
    // Numbers show " N" with their range, switches show the "--no-" form, and directions show
    // "false|true" using the option's two words.
    std::string synopsis = std::string("--") + option.Name;
    std::string detail;
    switch (option.Shape) {
        case OverrideOption::Form::Number: {
            const NumberRange range = RangeOf(option);
            synopsis += " N";
            detail = " (" + std::to_string(range.Low) + " to " + std::to_string(range.High) + ")";
            break;
        }
        case OverrideOption::Form::Switch:
            synopsis += ", --no-" + std::string(option.Name);
            break;
        case OverrideOption::Form::Direction:
            synopsis += " " + std::string(option.FalseWord) + "|" + option.TrueWord;
            break;
    }
    std::string shownDefault = DefaultArgument(option);
    // A switch's default is shown as on when it is "true" and off otherwise.
    if (option.Shape == OverrideOption::Form::Switch) shownDefault = shownDefault == "true" ? "on" : "off";
    AddEntry(text, synopsis,
             std::string(option.Help != nullptr ? option.Help : option.Label) + detail + ", default " + shownDefault);
}

}  // namespace

std::string UsageText(const HostSystem& host) {
    const std::string name(host.ProgramName());
    // A program name with a space is quoted, so the usage line can be copied as it is.
    const std::string shownName = name.find(' ') != std::string::npos ? "\"" + name + "\"" : name;
    std::string text = "Usage: " + shownName + " [SWITCH [WINDOW]] [OPTIONS]\n";
    text +=
        "An artificial-life screen saver.\n"
        "\n"
        "Screen-saver switches (as screen-saver hosts pass them):\n"
        "  (none)            open the settings dialog\n"
        "  /c, /c:WINDOW     open the settings dialog for the host\n"
        "  /s                run full screen\n"
        "  /p WINDOW         run as a preview inside WINDOW\n"
        "  /a WINDOW         change the screen-saver password (";
    text += host.PasswordChangeNote();
    text += ")\n";
    // The display section appears only for hosts that offer display options.
    if (host.HasDisplayOptions()) AddSection(text, "XScreenSaver and desktop:", {OptionScope::Display}, host);
    AddSection(text, "Options:", {OptionScope::AnyRun}, host);
    AddSection(text, "Runs without a window:", {OptionScope::WindowlessRun}, host);
    AddSection(text, "Headless runs (--headless --iterations N, and any of these):", {OptionScope::HeadlessOnly}, host);
    text += "\nSettings for one saver run (the settings file keeps its own values):\n";
    for (const auto& option : OverrideOptions()) AddOverride(text, option);
    // The run-setting and windowed-run options follow the overrides under the same heading.
    AddOptions(text, {OptionScope::RunSetting, OptionScope::WindowedRun}, host);
    return text;
}

}  // namespace tavones
