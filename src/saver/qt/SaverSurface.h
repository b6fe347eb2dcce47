#pragma once

#include <functional>

#include <QBackingStore>
#include <QWindow>

#include "gfx/Bitmap.h"

namespace tavones {

// A window the saver presents finished frames in, through its backing
// store: a frame reaches the screen in one flush, never half drawn. It only
// reports input; what input does is the saver window's decision.
class SaverSurface : public QWindow {
    Q_OBJECT
public:
    explicit SaverSurface(QWindow* parent = nullptr);

    // Fills a target of `frameSize` pixels through `draw` and shows it over
    // the whole window. When the window's device pixels match the frame,
    // `draw` writes straight into the backing store; otherwise (high DPI, a
    // window of another size) the frame is drawn off screen and stretched by
    // nearest pixel, so pictures stay crisp. While the window is not exposed
    // `draw` still runs (the run counts its creatures as it draws), off
    // screen. True when the frame reached the screen.
    bool Present(QSize frameSize, const std::function<void(Bitmap& target)>& draw);
    // Shows the last presented frame again, if the window still holds one of
    // its current size; false when a new frame must be drawn.
    bool ShowAgain();
    // Shows a black window (the screens the saver does not run on).
    void PresentBlack();
    // The window's size in device pixels.
    QSize DeviceSize() const;

signals:
    void Exposed();
    void Resized();
    void MouseButton();  // a button went down or up
    void MouseMoved();
    void Clicked();  // a button went down and up again inside the window
    void DoubleClicked();
    void KeyPressed(int key);
    void CloseRequested();  // the window system's close (title bar button)

protected:
    void exposeEvent(QExposeEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    QBackingStore store_;
    Bitmap staging_;   // the frame when it cannot go straight to the window
    QSize shownSize_;  // device size of the frame the backing store holds
    bool pressed_ = false;
};

}  // namespace tavones
