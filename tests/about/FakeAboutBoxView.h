#pragma once

#include <map>
#include <string>
#include <vector>

#include "about/AboutBoxView.h"
#include "gfx/Bitmap.h"

namespace tavones {

// The about box's layout in layout pixels, with label widths that the test
// chooses, recording what the logic does to it.
class FakeAboutBoxView : public AboutBoxView {
public:
    struct Label {
        std::string text;
        int width = 0;
        int left = -1;
    };

    std::map<std::string, int> textWidths;  // label width per text; 10 per byte otherwise
    int screenPpi = 120;
    int layoutPpi = 120;
    bool showing = false;
    ModalResult modalResult = ModalResult::Ok;

    bool hasPicture = false;
    Label productName, version;
    std::string caption, comment;
    int commentLeft = -1, commentTop = -1, commentWidth = -1;
    std::vector<std::pair<int, int>> scalings;
    std::vector<std::string> calls;  // in order
    bool waitCursor = false;
    int waitCursorChanges = 0;

    void SetPicture(const Bitmap& picture) override {
        hasPicture = !picture.Empty();
        calls.push_back("SetPicture");
    }
    int ProgramIconRight() const override { return 5 + 96; }
    int PanelClientWidth() const override { return 374; }
    int GroupBoxClientWidth() const override { return 370; }
    int ClientWidth() const override { return 398; }

    void SetLabelText(CentredLabel which, const std::string& text) override {
        Label& label = Get(which);
        label.text = text;
        const auto known = textWidths.find(text);
        label.width = known != textWidths.end() ? known->second : 10 * static_cast<int>(text.size());
        calls.push_back(which == CentredLabel::ProductName ? "ProductName" : "Version");
    }
    std::string LabelText(CentredLabel which) const override { return Get(which).text; }
    int LabelWidth(CentredLabel which) const override { return Get(which).width; }
    void SetLabelLeft(CentredLabel which, int left) override { Get(which).left = left; }

    void SetCaption(const std::string& text) override {
        caption = text;
        calls.push_back("Caption");
    }
    void SetComment(const std::string& text, int left, int top, int width) override {
        comment = text;
        commentLeft = left;
        commentTop = top;
        commentWidth = width;
        calls.push_back("Comment");
    }

    bool IsShowing() const override { return showing; }
    void BringToFront() override { calls.push_back("BringToFront"); }
    ModalResult ShowModal() override {
        calls.push_back("ShowModal");
        return modalResult;
    }
    void Hide() override { calls.push_back("Hide"); }

    int LayoutPixelsPerInch() const override { return layoutPpi; }
    int ScreenPixelsPerInch() const override { return screenPpi; }
    void ScaleBy(int multiplier, int divisor) override { scalings.emplace_back(multiplier, divisor); }

    void SetWaitCursor(bool waiting) override {
        waitCursor = waiting;
        ++waitCursorChanges;
    }

private:
    Label& Get(CentredLabel which) { return which == CentredLabel::ProductName ? productName : version; }
    const Label& Get(CentredLabel which) const { return which == CentredLabel::ProductName ? productName : version; }
};

}  // namespace tavones
