#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "options/OptionsView.h"
#include "options/PictureChooser.h"

namespace tavones {

// Records what the presenter asks of its view and answers from a script.
class FakeOptionsView : public OptionsView {
public:
    std::vector<ControlId> changed;
    std::vector<ControlId> focused;
    std::deque<TColor> colorAnswers;  // empty: the user cancels the colour dialog
    std::vector<TColor> colorAsked;
    // Plays the user's part in the picture chooser; returns OK or Cancel.
    std::function<bool(PictureChooser&)> chooser;
    std::vector<std::string> notices;
    int helpShown = 0;
    int aboutShown = 0;
    int closed = 0;
    bool accepted = false;

    void ControlChanged(ControlId id) override { changed.push_back(id); }
    void FocusControl(ControlId id) override { focused.push_back(id); }
    TColor SelectColor(TColor color) override {
        colorAsked.push_back(color);
        if (colorAnswers.empty()) return color;
        const TColor answer = colorAnswers.front();
        colorAnswers.pop_front();
        return answer;
    }
    bool ChoosePicture(PictureChooser& c) override { return chooser ? chooser(c) : false; }
    void ShowNotice(const std::string& text) override { notices.push_back(text); }
    void ShowHelp() override { ++helpShown; }
    void ShowAbout() override { ++aboutShown; }
    void CloseDialog(bool ok) override {
        ++closed;
        accepted = ok;
    }
};

}  // namespace tavones
