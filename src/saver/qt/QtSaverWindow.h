#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QSize>

#include "pictures/ImageList.h"
#include "saver/FrameLog.h"
#include "saver/FrameRenderer.h"
#include "saver/SaverPlacement.h"
#include "saver/SaverRun.h"
#include "saver/SaverWindowConfig.h"
#include "saver/SceneRenderer.h"
#include "saver/SteadyMillisecondClock.h"

class QTimer;
class QWindow;

namespace tavones {

class FontSource;
class ForeignWindowWatcher;
class PageAdvisor;
class PasswordGate;
class SaverSurface;
class SharedScene;
class TextRenderer;
class TimeOfDaySource;
class UnixSignalNotifier;
struct Settings;

// The saver window: a thin Qt shell around the run loop (SaverRun) and the
// scene renderer. It owns the windows frames are shown in, the step timer
// and the input rules of its placement; everything else is the core's.
class QtSaverWindow : public QObject, private FrameRenderer {
    Q_OBJECT
public:
    using Config = SaverWindowConfig;

    // `settings`, `gate` (may be null: every close request is granted) and
    // the clock of the run statistics must outlive the window.
    // `pages` (may be null) hears of frame-sized memory before it is filled.
    QtSaverWindow(Settings& settings, PasswordGate* gate, const Config& config, FontSource& fonts,
                  TimeOfDaySource& localTime, PageAdvisor* pages = nullptr, QObject* parent = nullptr);
    ~QtSaverWindow() override;

    // CreateObjects, InitRun, StartDisplay. False when there is nowhere to
    // draw (a host window that does not exist): it then did nothing.
    bool FormCreate();
    // Closing, timer off, end-of-run evolution, objects freed. Runs once;
    // the windows stay until this object is destroyed.
    void FormDestroy();

    SaverRun& Run() { return run_; }
    const SceneRenderer& Scene() const { return scene_; }
    bool Running() const { return timer_ != nullptr; }
    // Frames that reached the screen.
    std::int64_t PresentedFrames() const { return presentedFrames_; }

signals:
    // The saver closes as it would on input (or on SIGTERM/SIGINT): the
    // caller ends its event loop, then calls FormDestroy.
    void Closed();
    // The window the run draws into was destroyed by its owner. Qt cannot
    // be trusted to wind down cleanly after that; the caller finishes the
    // run (FormDestroy, saving) and ends the process directly.
    void HostWindowGone();

private:
    bool StartDisplay();
    bool CreateSurfaces();
    void SetRunning(bool on);
    void TimerFired();
    void FormPaint();
    void FormResize();
    void ConnectInput(SaverSurface& surface);
    void FormClick();
    void FormKeyDown(int key);
    void FormMouseDown();
    void HostResized(QSize deviceSize);
    void Close();
    // The screen size the layout is computed for, in logical pixels.
    QSize LayoutScreenSize() const;
    // The size of the bitmap a frame is blitted into.
    QSize FrameTargetSize() const;
    void RenderFrame(SaverRun& run) override;
    void PresentFrame(bool recount);

    Settings& settings_;
    Config config_;
    FrameLog frameLog_;
    bool inputCloses_;
    SteadyMillisecondClock clock_;
    std::unique_ptr<TextRenderer> fonts_;
    ImageList pictures_;
    // Holds the scene buffer's memory: goes after the renderer.
    std::unique_ptr<SharedScene> sharedScene_;
    SceneRenderer scene_;
    SaverRun run_;
    PageAdvisor* pages_;
    std::unique_ptr<QTimer> timer_;
    std::unique_ptr<UnixSignalNotifier> signals_;
    std::unique_ptr<ForeignWindowWatcher> watcher_;
    std::unique_ptr<QWindow> host_;
    // [0] shows the run; any others are the black secondary screens.
    std::vector<std::unique_ptr<SaverSurface>> surfaces_;
    QSize hostDeviceSize_;
    QSize laidOutFor_;
    bool created_ = false;
    bool destroyed_ = false;
    bool closed_ = false;
    bool keyboardGrabbed_ = false;
    std::int64_t presentedFrames_ = 0;
    // Whether the scene buffer holds the frame last presented.
    bool sceneShown_ = false;
    std::vector<SceneBlit> blits_;
    std::int64_t firstFrameTicks_ = 0;
};

}  // namespace tavones
