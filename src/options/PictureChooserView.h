#pragma once

namespace tavones {

// What the picture chooser asks of its window.
class PictureChooserView {
public:
    virtual ~PictureChooserView() = default;
    virtual void Beep() = 0;
    // The framed cell moved: paint the grid again.
    virtual void Repaint() = 0;
};

}  // namespace tavones
