#include "app/XScreenSaverDescription.h"

#include "app/OverrideOptionTable.h"

namespace tavones {
namespace {

std::string Escape(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string Attribute(const char* name, std::string_view value) {
    return std::string(" ") + name + "=\"" + Escape(value) + "\"";
}

std::string NumberElement(const OverrideOption& option) {
    const NumberRange range = RangeOf(option);
    const bool slider = option.LowLabel != nullptr;
    std::string out =
        "    <number" + Attribute("id", option.Name) + Attribute("type", slider ? "slider" : "spinbutton") +
        Attribute("arg", std::string("--") + option.Name + " %") + "\n           " + Attribute("_label", option.Label);
    if (slider) out += Attribute("_low-label", option.LowLabel) + Attribute("_high-label", option.HighLabel);
    out += "\n           " + Attribute("low", std::to_string(range.Low)) +
           Attribute("high", std::to_string(range.High)) + Attribute("default", DefaultArgument(option));
    if (option.Inverted) out += Attribute("convert", "invert");
    return out + "/>\n";
}

// A check box: its unchanged state is the default, so only a change is passed.
std::string SwitchElement(const OverrideOption& option) {
    const bool on = DefaultArgument(option) == "true";
    return "    <boolean" + Attribute("id", option.Name) + Attribute("_label", option.Label) +
           (on ? Attribute("arg-unset", std::string("--no-") + option.Name)
               : Attribute("arg-set", std::string("--") + option.Name)) +
           "/>\n";
}

// A choice of two; the default's entry passes nothing.
std::string DirectionElement(const OverrideOption& option) {
    const std::string byDefault = DefaultArgument(option);
    std::string out = "    <select" + Attribute("id", option.Name) + ">\n";
    for (const auto& [word, label] :
         {std::pair{option.FalseWord, option.FalseLabel}, {option.TrueWord, option.TrueLabel}}) {
        out += "      <option" + Attribute("id", word) + Attribute("_label", std::string(option.Label) + ": " + label);
        if (byDefault != word) out += Attribute("arg-set", std::string("--") + option.Name + " " + word);
        out += "/>\n";
    }
    return out + "    </select>\n";
}

}  // namespace

std::string XScreenSaverDescription() {
    std::string numbers;
    std::string switches;
    for (const auto& option : OverrideOptions()) {
        switch (option.Shape) {
            case OverrideOption::Form::Number:
                numbers += NumberElement(option);
                break;
            case OverrideOption::Form::Direction:
                numbers += DirectionElement(option);
                break;
            case OverrideOption::Form::Switch:
                switches += SwitchElement(option);
                break;
        }
    }
    switches += "    <boolean" + Attribute("id", "showfps") + Attribute("_label", "Show frame rate") +
                Attribute("arg-set", "--fps") + "/>\n";

    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "\n"
           "<screensaver name=\"tavones-daro\" _label=\"Tavones Daro\">\n"
           "\n"
           "  <command arg=\"--root\"/>\n"
           "\n"
           "  <hgroup>\n"
           "   <vgroup>\n" +
           numbers +
           "   </vgroup>\n"
           "   <vgroup>\n" +
           switches +
           "   </vgroup>\n"
           "  </hgroup>\n"
           "\n"
           "  <_description>\n"
           "Creatures of twelve species live on a grid over the screen: animals move,\n"
           "eat and are eaten, plants grow, mates breed and rivals fight. When the\n"
           "population dies out, overflows or stands still it starts again, and species\n"
           "that died out can evolve. A panel shows the run, the census and its history.\n"
           "\n"
           "The options here apply to the screen saver's runs only. The species and\n"
           "colours are set in the program's own settings dialog: run tavones-daro\n"
           "without arguments, or open \"Tavones Daro\" among the desktop's settings.\n"
           "  </_description>\n"
           "</screensaver>\n";
}

}  // namespace tavones
