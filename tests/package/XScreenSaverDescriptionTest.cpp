// The option description XScreenSaver's settings window reads: well formed,
// shaped as the settings window expects, every argument it can pass accepted
// by the program, and its defaults the settings table's.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLineParser.h"
#include "app/OverrideOptionTable.h"
#include "app/RunOverrides.h"
#include "app/XScreenSaverDescription.h"
#include "store/Defaults.h"

namespace tavones {
namespace {

// Returns the attribute's text, or an empty string when it is absent. The copy is taken before
// xmlFree releases libxml's buffer.
std::string Attr(xmlNode* node, const char* name) {
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    if (value == nullptr) return {};
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}
// Tells an absent attribute from one present with an empty value, which Attr cannot do.
bool HasAttr(xmlNode* node, const char* name) { return xmlHasProp(node, reinterpret_cast<const xmlChar*>(name)); }
std::string NameOf(xmlNode* node) { return reinterpret_cast<const char*>(node->name); }

// Appends every element below node, depth first and each parent before its children. Text and
// comment nodes are skipped, and node itself is not added.
void Elements(xmlNode* node, std::vector<xmlNode*>& out) {
    for (xmlNode* child = node->children; child != nullptr; child = child->next) {
        if (child->type != XML_ELEMENT_NODE) continue;
        out.push_back(child);
        Elements(child, out);
    }
}

// Splits on whitespace: "--max-creatures 500" gives two words, and a blank string gives none.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// The command line XScreenSaver would run: the <command> arg, then `arg`.
// Throws CommandLineError when the program would refuse it.
CommandLine Parse(const std::string& arg) {
    // The command element's arg comes first, so the parser sees the whole line the settings window
    // would run.
    std::vector<std::string> args{"--root"};
    for (auto& word : Words(arg)) args.push_back(word);
    // The lookup handed to the parser returns an empty optional for every name.
    return ParseArguments(args, [](const char*) { return std::optional<std::string>(); });
}

// The default saver options with `arg` applied for the run.
tSaverOptions DefaultsWith(const std::string& arg) {
    tSaverOptions options = DefaultSaverOptions();
    RunOverrides overrides;
    overrides.Apply(Parse(arg).SettingOverrides, options);
    return options;
}

// Two options count as the same when these sixteen fields match; fields not named here take no
// part.
bool SameStored(const tSaverOptions& a, const tSaverOptions& b) {
    return a.TimerTick == b.TimerTick && a.MaxCreatures == b.MaxCreatures && a.AutoRecreate == b.AutoRecreate &&
           a.AutoRecreateStableIterations == b.AutoRecreateStableIterations && a.Evolution == b.Evolution &&
           a.HorizScroll == b.HorizScroll && a.HorizScrollDirLeft == b.HorizScrollDirLeft &&
           a.HorizScrollStep == b.HorizScrollStep && a.VertScroll == b.VertScroll &&
           a.VertScrollDirUp == b.VertScrollDirUp && a.VertScrollStep == b.VertScrollStep &&
           a.ScrollDelay == b.ScrollDelay && a.ShowActivity == b.ShowActivity && a.ShowCensus == b.ShowCensus &&
           a.ShowLegend == b.ShowLegend && a.ShowHistory == b.ShowHistory;
}

// Each test gets a fresh parse of the generated description. elements_ holds every element under
// the root, the root itself excluded.
class XScreenSaverDescriptionTest : public ::testing::Test {
protected:
    void SetUp() override {
        text_ = XScreenSaverDescription();
        // Parses with network access off and libxml's error output silenced. A null result means
        // the text is not well formed.
        doc_.reset(xmlReadMemory(text_.data(), static_cast<int>(text_.size()), "tavones-daro.xml", nullptr,
                                 XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
        // A fatal failure in SetUp keeps the test body from running, so no test walks a null
        // document.
        ASSERT_NE(doc_, nullptr) << "not well formed:\n" << text_;
        root_ = xmlDocGetRootElement(doc_.get());
        Elements(root_, elements_);
    }

    struct FreeDoc {
        void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
    };
    std::string text_;
    // FreeDoc makes the pointer call xmlFreeDoc. root_ and elements_ point into this tree and are
    // valid only while doc_ holds it.
    std::unique_ptr<xmlDoc, FreeDoc> doc_;
    xmlNode* root_ = nullptr;
    std::vector<xmlNode*> elements_;
};

TEST_F(XScreenSaverDescriptionTest, NamesTheSaverAndRunsItInTheHostsWindow) {
    EXPECT_EQ(NameOf(root_), "screensaver");
    EXPECT_EQ(Attr(root_, "name"), "tavones-daro");
    EXPECT_EQ(Attr(root_, "_label"), "Tavones Daro");
    int commands = 0;
    int descriptions = 0;
    for (xmlNode* node : elements_) {
        if (NameOf(node) == "command") {
            ++commands;
            EXPECT_EQ(Attr(node, "arg"), "--root");
        }
        if (NameOf(node) == "_description") ++descriptions;
    }
    // Counted over all descendants, so a second command nested in a group also fails.
    EXPECT_EQ(commands, 1);
    EXPECT_EQ(descriptions, 1);
}

TEST_F(XScreenSaverDescriptionTest, EveryControlPassesWhatTheProgramAcceptsWithTheTablesDefaults) {
    const std::set<std::string> known = {"command", "hgroup", "vgroup", "number",
                                         "boolean", "select", "option", "_description"};
    const tSaverOptions defaults = DefaultSaverOptions();
    std::set<std::string> ids;
    std::set<std::string> offered;
    for (xmlNode* node : elements_) {
        const std::string kind = NameOf(node);
        // Any element kind outside the known list stops the test at once.
        ASSERT_TRUE(known.count(kind)) << kind;
        // Commands, groups and the description carry no id or argument to check.
        if (kind == "command" || kind == "hgroup" || kind == "vgroup" || kind == "_description") continue;
        const std::string id = Attr(node, "id");
        SCOPED_TRACE(kind + " " + id);
        if (kind != "option") {
            // Option elements are left out because their ids belong to the select that holds them.
            EXPECT_TRUE(ids.insert(id).second) << "ids must be unique";
            EXPECT_FALSE(id.empty());
        }
        if (kind == "number") {
            EXPECT_TRUE(Attr(node, "type") == "slider" || Attr(node, "type") == "spinbutton");
            EXPECT_FALSE(Attr(node, "_label").empty());
            if (Attr(node, "type") == "slider") {
                EXPECT_FALSE(Attr(node, "_low-label").empty());
                EXPECT_FALSE(Attr(node, "_high-label").empty());
            }
            const std::string arg = Attr(node, "arg");
            // Exactly one placeholder, where the settings window puts the number; more or none
            // stops this control's checks.
            ASSERT_EQ(std::count(arg.begin(), arg.end(), '%'), 1) << arg;
            const int low = std::stoi(Attr(node, "low"));
            const int high = std::stoi(Attr(node, "high"));
            const int byDefault = std::stoi(Attr(node, "default"));
            EXPECT_LE(low, byDefault);
            EXPECT_LE(byDefault, high);
            // Puts value in place of the %: "--max-creatures %" with 500 gives "--max-creatures
            // 500".
            const auto with = [&](int value) {
                std::string a = arg;
                return a.replace(a.find('%'), 1, std::to_string(value));
            };
            EXPECT_NO_THROW(Parse(with(low)));
            EXPECT_NO_THROW(Parse(with(high)));
            // One step past either end must be refused, so the control's range equals the
            // parser's.
            EXPECT_ANY_THROW(Parse(with(low - 1)));
            EXPECT_ANY_THROW(Parse(with(high + 1)));
            // The default passed changes nothing: it is the table's.
            EXPECT_TRUE(SameStored(DefaultsWith(with(byDefault)), defaults));
            // The opposite end must change a stored field. High is picked when the default equals
            // low, so the passed value differs from the default.
            EXPECT_FALSE(SameStored(DefaultsWith(with(byDefault == low ? high : low)), defaults));
            // The option's name, the first word of arg, is recorded as offered.
            offered.insert(Words(arg).front());
        } else if (kind == "boolean") {
            // The box starts as the table's default: arg-set for an option
            // that is off, arg-unset for one that is on; only a change is passed.
            ASSERT_NE(HasAttr(node, "arg-set"), HasAttr(node, "arg-unset"));
            EXPECT_FALSE(Attr(node, "_label").empty());
            // Exactly one of the two is present, so this picks whichever the control carries.
            const std::string arg = HasAttr(node, "arg-set") ? Attr(node, "arg-set") : Attr(node, "arg-unset");
            // --fps is checked on the parsed command line rather than the stored options, and it
            // is not recorded as offered.
            if (arg == "--fps") {
                EXPECT_TRUE(Parse(arg).ShowFrameRate);
                continue;
            }
            EXPECT_FALSE(SameStored(DefaultsWith(arg), defaults)) << arg;
            // An arg-unset value is taken as "--no-" plus the name. substr(5) drops those five
            // characters and "--" is put back, so "--no-show-legend" is recorded as
            // "--show-legend".
            offered.insert(HasAttr(node, "arg-set") ? arg : "--" + arg.substr(5));
        } else if (kind == "select") {
            int plain = 0;
            for (xmlNode* option = node->children; option != nullptr; option = option->next) {
                if (option->type != XML_ELEMENT_NODE) continue;
                EXPECT_EQ(NameOf(option), "option");
                EXPECT_FALSE(Attr(option, "_label").empty());
                // A choice without arg-set passes nothing and stands for the default.
                if (!HasAttr(option, "arg-set")) {
                    ++plain;
                    continue;
                }
                const std::string arg = Attr(option, "arg-set");
                EXPECT_FALSE(SameStored(DefaultsWith(arg), defaults)) << arg;
                offered.insert(Words(arg).front());
            }
            EXPECT_EQ(plain, 1) << "exactly one choice, the default, passes nothing";
        }
    }
    // Every override option the program lists must be offered by some control, under its "--"
    // name.
    for (const auto& option : OverrideOptions())
        EXPECT_TRUE(offered.count(std::string("--") + option.Name)) << option.Name;
}

}  // namespace
}  // namespace tavones
