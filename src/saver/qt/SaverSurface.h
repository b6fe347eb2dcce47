#pragma once

#include <functional>
#include <vector>

#include <QBackingStore>
#include <QRect>
#include <QWindow>

#include "gfx/Bitmap.h"
#include "gfx/Rect.h"
#include "saver/FrameLog.h"
#include "saver/SceneBlit.h"

namespace tavones {

class PageAdvisor;
class SharedScene;

// A window the saver presents finished frames in, through its backing
// store: a frame reaches the screen in one flush, never half drawn. It only
// reports input; what input does is the saver window's decision.
class SaverSurface : public QWindow {
    Q_OBJECT
public:
    explicit SaverSurface(QWindow* parent = nullptr);

    // Told of the backing store's and staging memory before a frame first
    // fills it (may be null); must outlive the surface.
    void SetPageAdvisor(PageAdvisor* pages) { pages_ = pages; }

    // The scene buffer the server can show by itself (may be null); must
    // outlive the surface.
    void SetSharedScene(SharedScene* scene) { shared_ = scene; }

    // Writes what changed into a target of the frame's size and returns the
    // rectangles it wrote; everything when the target does not hold the last
    // frame presented (the second argument false).
    using DrawChanges = std::function<const std::vector<Rect>&(Bitmap& target, bool holdsLastFrame)>;
    // What changed, as copies out of the shared scene buffer.
    using PlanChanges = std::function<const std::vector<SceneBlit>&(bool holdsLastFrame)>;
    // Brings a frame of `frameSize` pixels to the window through `draw` and
    // shows the rectangles it wrote, and nothing else. When the window's
    // device pixels match the frame, `draw` writes straight into the backing
    // store; otherwise (high DPI, a window of another size) the frame is kept
    // off screen and the changed parts stretched by nearest pixel, so
    // pictures stay crisp. When the scene buffer is shared with the server
    // and matches the window, `plan` says what to copy out of it and the
    // server copies it. Nothing runs while the window is not exposed.
    // True when the frame reached the screen.
    bool Present(QSize frameSize, const DrawChanges& draw, const PlanChanges& plan = {});
    // Shows the last presented frame again, if the window still holds one of
    // its current size (`whole`, when the shared scene buffer still holds
    // it: all of it as copies out of that buffer); false when a new frame
    // must be drawn.
    bool ShowAgain(const std::function<const std::vector<SceneBlit>&()>& whole = {});
    // Returns once the server has read the shared scene buffer: it may
    // change then.
    void WaitShown();
    // Shows a black window (the screens the saver does not run on).
    void PresentBlack();
    // The window's size in device pixels.
    QSize DeviceSize() const;
    // Device pixels the presented frames showed anew, and their frames'
    // pixels, since the window was made.
    const PresentedShare& Share() const { return share_; }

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
    // Shows the frame from the shared scene buffer; false when it cannot.
    bool PresentShared(QSize frameSize, const PlanChanges& plan);

    QBackingStore store_;
    SharedScene* shared_ = nullptr;
    // Whether the window shows the last frame presented from the shared
    // scene buffer.
    bool sharedHolds_ = false;
    Bitmap staging_;   // the frame when it cannot go straight to the window
    QSize shownSize_;  // device size of the frame the backing store holds
    // Whether the backing store and the staging bitmap hold the last frame
    // presented, whole.
    bool storeHolds_ = false;
    bool stagingHolds_ = false;
    bool pressed_ = false;
    std::vector<QRect> rects_;  // a frame's changes in window coordinates
    std::vector<Rect> changed_;
    PageAdvisor* pages_ = nullptr;
    bool storeFresh_ = true;  // resized since the last frame filled it
    PresentedShare share_;
};

}  // namespace tavones
