#pragma once

#include <windows.h>

#include <array>
#include <memory>

#include "options/ControlTable.h"
#include "options/OptionsView.h"
#include "options/win32/PicturePainter.h"
#include "options/win32/TabPages.h"
#include "options/win32/Win32OptionsServices.h"

namespace tavones {

class ImageList;
class TFmEvoOptions;

// The settings dialog "Settings for Tavones Daro" from the dialog
// templates: every named control of the presenter is the template's
// control with that control's resource id. The view only shows the
// presenter's states, as the control table's kind and traits say, and
// reports the user's actions; the rules are the presenter's. Destroying it
// records the page memory into the settings.
class Win32OptionsDialog final : public OptionsView {
public:
    // `pictures` outlives the dialog.
    Win32OptionsDialog(Settings& settings, const ImageList& pictures, Win32OptionsServices services);
    ~Win32OptionsDialog() override;
    Win32OptionsDialog(const Win32OptionsDialog&) = delete;
    Win32OptionsDialog& operator=(const Win32OptionsDialog&) = delete;

    // Makes the dialog and its pages (hidden) and runs the form's creation
    // and showing. False when the templates cannot be loaded.
    bool Create();
    // Shows the dialog and runs its messages until OK, Cancel, Esc or the
    // close box ends it.
    void Run();
    // What the loop does with one message before dispatching it: access
    // keys through the presenter's table, then the dialog keys. True when
    // it was handled.
    bool PreTranslate(MSG& message);
    bool Closed() const { return closed_; }

    HWND Window() const { return dialog_; }
    // The window of a named control; null for the hidden ones.
    HWND Control(ControlId id) const { return windows_[static_cast<std::size_t>(id)]; }
    TFmEvoOptions& Presenter() { return *presenter_; }

    void ControlChanged(ControlId id) override;
    void FocusControl(ControlId id) override;
    TColor SelectColor(TColor color) override;
    bool ChoosePicture(PictureChooser& chooser) override;
    void ShowNotice(const std::string& text) override;
    void ShowHelp() override;
    void ShowAbout() override;
    void CloseDialog(bool accepted) override;

private:
    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    HWND MakePage(int templateId, HWND parent);
    void FindControls(HWND page);
    void SetUpControls();
    void AddToolTips();
    void OnCommand(int resourceId, int code, HWND control);
    void OnScroll(HWND control);
    void OnDrawItem(const DRAWITEMSTRUCT& item);
    void OnTabChanged(ControlId id);
    TabPages* PagesOf(ControlId id);
    // The letter of an access key (Alt+letter, or a plain letter where the
    // focus takes no typing) in a message for the dialog; 0 for others.
    char AccessKeyOf(const MSG& message) const;
    void ShowItems(ControlId id);

    Settings& settings_;
    PicturePainter pictures_;
    Win32OptionsServices services_;
    std::unique_ptr<TFmEvoOptions> presenter_;
    HWND dialog_ = nullptr;
    std::array<HWND, ControlCount> windows_{};
    TabPages dialogTabs_;
    TabPages saverOptionTabs_;
    TabPages speciesTabs_;
    HIMAGELIST tabIcons_ = nullptr;
    HFONT figureFont_ = nullptr;
    HWND toolTips_ = nullptr;
    std::array<COLORREF, 16> customColors_{};
    bool syncing_ = false;
    bool closed_ = false;
};

}  // namespace tavones
