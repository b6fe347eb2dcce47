#pragma once

#include <windows.h>

#include "options/PictureChooserView.h"

namespace tavones {

class PictureChooser;
class PicturePainter;

// The "Bitmaps" window over a PictureChooser: the picture grid above a
// button-face panel with OK and Cancel. Sizeable; never smaller than
// designed nor than every picture needs, since the grid does not scroll.
class Win32PictureChooser final : private PictureChooserView {
public:
    // `font` writes "Used"; it and `pictures` outlive the window.
    Win32PictureChooser(PictureChooser& chooser, PicturePainter& pictures, HFONT font);
    ~Win32PictureChooser() override;
    Win32PictureChooser(const Win32PictureChooser&) = delete;
    Win32PictureChooser& operator=(const Win32PictureChooser&) = delete;

    // Shows the window centred on the screen and runs it modally over
    // `owner` (disabled meanwhile, may be null). True when it was closed
    // with OK; Cancel, Esc and the close box count as Cancel.
    bool Run(HWND owner);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Beep() override;
    void Repaint() override;
    void Paint();
    void PlaceButtons();
    int GridHeight() const;
    void Close(bool accepted);

    PictureChooser& chooser_;
    PicturePainter& pictures_;
    HFONT font_;
    HWND window_ = nullptr;
    HWND ok_ = nullptr;
    HWND cancel_ = nullptr;
    SIZE minimumFrame_{};
    bool done_ = false;
    bool accepted_ = false;
};

}  // namespace tavones
