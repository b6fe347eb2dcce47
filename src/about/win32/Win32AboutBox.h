#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "about/AboutBoxView.h"
#include "about/TZanAboutBox.h"
#include "gfx/Bitmap.h"

namespace tavones {

class AboutServices;

// The about box on Windows: the dialog resource IDD_ABOUTBOX with its
// controls placed at the layout's pixels, in the system's dialog face at the
// design's sizes and colours. A picture, the product name and version centred
// beside it, a comment, the maker's details and two links (problem-report
// mail, web page), both acting once per click. Made hidden; ShowModal shows it
// over its owner, which is disabled until the box closes.
class Win32AboutBox final : public AboutBoxView {
public:
    // `services` must outlive the box. Throws std::runtime_error when the
    // dialog cannot be made.
    Win32AboutBox(HWND owner, AboutServices& services);
    ~Win32AboutBox() override;
    Win32AboutBox(const Win32AboutBox&) = delete;
    Win32AboutBox& operator=(const Win32AboutBox&) = delete;

    TZanAboutBox& Presenter() { return presenter_; }
    HWND Handle() const { return dialog_; }

    // AboutBoxView
    void SetPicture(const Bitmap& picture) override;
    int ProgramIconRight() const override;
    int PanelClientWidth() const override;
    int GroupBoxClientWidth() const override;
    int ClientWidth() const override;
    void SetLabelText(CentredLabel label, const std::string& text) override;
    std::string LabelText(CentredLabel label) const override;
    int LabelWidth(CentredLabel label) const override;
    void SetLabelLeft(CentredLabel label, int left) override;
    void SetCaption(const std::string& caption) override;
    void SetComment(const std::string& text, int left, int top, int width) override;
    bool IsShowing() const override;
    void BringToFront() override;
    ModalResult ShowModal() override;
    void Hide() override;
    int LayoutPixelsPerInch() const override;
    int ScreenPixelsPerInch() const override;
    void ScaleBy(int multiplier, int divisor) override;
    void SetWaitCursor(bool waiting) override;

private:
    enum class Face { Dialog, Symbol };
    // A control with its place in layout pixels (relative to the box's
    // client area) and its font at the layout's scale.
    struct Placed {
        int id;
        RECT design;
        int fontPixels;
        bool bold;
        bool italic;
        bool underline;
        COLORREF colour;
        Face face;
        bool sizesToText;
    };
    using FontKey = std::tuple<Face, int, bool, bool, bool>;

    static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void BuildLayout();
    Placed& Find(int id);
    const Placed& Find(int id) const;
    const Placed* FindOrNull(int id) const;
    HFONT Font(Face face, int pixels, bool bold, bool italic, bool underline);
    std::wstring ControlText(int id) const;
    void SizeToText(Placed& placed);
    int LineHeight(const Placed& placed);
    void Place(const Placed& placed);
    void Relayout();
    int Scaled(int value) const;
    void DrawPicture(const DRAWITEMSTRUCT& item) const;
    void CentreOnDesktop();
    static int CentredId(CentredLabel label);

    HWND dialog_ = nullptr;
    TZanAboutBox presenter_;
    std::vector<Placed> placed_;
    std::map<FontKey, HFONT> fonts_;
    std::wstring dialogFace_;
    std::wstring symbolFace_;
    double scale_ = 1.0;
    Bitmap picture_;
    std::optional<ModalResult> ended_;
    bool waiting_ = false;
};

}  // namespace tavones
