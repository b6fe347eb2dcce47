#pragma once

namespace tavones {

// A command-line option that sets one saver option for a single run, and how
// XScreenSaver's settings window offers it. The value's default and its
// range (the settings dialog's) come from the settings table.
struct OverrideOption {
    enum class Form {
        Number,     // --NAME N
        Switch,     // --NAME sets true, --no-NAME false
        Direction,  // --NAME WORD: FalseWord or TrueWord
    };

    const char* Name;       // long option without its hyphens: "timer-tick"
    const char* ValueName;  // the value in "Saver Options": "Timer Tick"
    Form Shape;
    const char* Label;  // the settings window's caption
    // --help's words, where the caption would mislead about the number.
    const char* Help = nullptr;
    // Number: the slider's end captions; null for a spin button.
    const char* LowLabel = nullptr;
    const char* HighLabel = nullptr;
    // Number: the slider runs from High to Low (a delay: right is faster).
    bool Inverted = false;
    // Direction: the words for false and true, and their captions.
    const char* FalseWord = nullptr;
    const char* TrueWord = nullptr;
    const char* FalseLabel = nullptr;
    const char* TrueLabel = nullptr;
};

}  // namespace tavones
