#pragma once

#include <string>

namespace tavones {

class Bitmap;

// The about box's controls as its logic sees them. Every position and size is
// in layout pixels (the box's design pixels), whatever scale the view shows
// the box at; label positions are relative to the panel that holds them.
class AboutBoxView {
public:
    enum class CentredLabel { ProductName, Version };
    enum class ModalResult { None, Ok };

    virtual ~AboutBoxView() = default;

    virtual void SetPicture(const Bitmap& picture) = 0;
    virtual int ProgramIconRight() const = 0;  // left + width of the picture
    virtual int PanelClientWidth() const = 0;
    virtual int GroupBoxClientWidth() const = 0;
    virtual int ClientWidth() const = 0;

    // Sets the text; the label sizes itself to it.
    virtual void SetLabelText(CentredLabel label, const std::string& text) = 0;
    virtual std::string LabelText(CentredLabel label) const = 0;
    virtual int LabelWidth(CentredLabel label) const = 0;
    virtual void SetLabelLeft(CentredLabel label, int left) = 0;

    virtual void SetCaption(const std::string& caption) = 0;
    // The comment: "\r" starts a new line. Its height stays fixed.
    virtual void SetComment(const std::string& text, int left, int top, int width) = 0;

    virtual bool IsShowing() const = 0;
    virtual void BringToFront() = 0;
    virtual ModalResult ShowModal() = 0;
    virtual void Hide() = 0;

    // Resolution: the toolkit showed the layout at ScreenPixelsPerInch as if
    // it had been made for LayoutPixelsPerInch; ScaleBy(m, n) scales every
    // control and font by m / n.
    virtual int LayoutPixelsPerInch() const = 0;
    virtual int ScreenPixelsPerInch() const = 0;
    virtual void ScaleBy(int multiplier, int divisor) = 0;

    virtual void SetWaitCursor(bool waiting) = 0;
};

}  // namespace tavones
