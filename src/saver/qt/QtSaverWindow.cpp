/*
 * Drives the saver's Qt windows for five placements: full screen on every screen, an ordinary
 * window, the root window, a host window, or a host's preview. FormCreate initialises the run and
 * the renderer. StartDisplay then creates the surfaces, lays the scene out, and starts the step
 * timer. The run draws each step through RenderFrame. Expose events repaint through FormPaint, and
 * resizes reach the renderer through FormResize.
 */
#include "saver/qt/QtSaverWindow.h"

#include <cstdio>
#include <exception>

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "gfx/FontSource.h"
#include "saver/qt/ForeignWindowWatcher.h"
#include "saver/qt/SaverSurface.h"
#include "saver/qt/SharedScene.h"
#include "saver/qt/UnixSignalNotifier.h"
#include "saver/qt/XcbConnection.h"
#include "util/ProgramMessage.h"

namespace tavones {
namespace {

const char* const WindowTitle = "Tavones Daro";
// The ordinary window's first size, when the screen has room for it.
constexpr int OrdinaryWidth = 1024;
constexpr int OrdinaryHeight = 768;

QSize PrimaryScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().size() : QSize(OrdinaryWidth, OrdinaryHeight);
}

qreal PrimaryPixelRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

// Converts device pixels to logical ones, truncating: 1921 device pixels at ratio 2 give 960. A
// ratio of 0 or less leaves the size unchanged rather than dividing by it.
QSize ToLogical(QSize deviceSize, qreal ratio) {
    if (ratio <= 0) return deviceSize;
    return QSize(static_cast<int>(deviceSize.width() / ratio), static_cast<int>(deviceSize.height() / ratio));
}

}  // namespace

// Members are built in declaration order, so clock_, fonts_ and pictures_ exist before scene_
// takes them. Only the full-screen and preview placements close on input.
QtSaverWindow::QtSaverWindow(Settings& settings, PasswordGate* gate, const Config& config, FontSource& fonts,
                             TimeOfDaySource& localTime, PageAdvisor* pages, QObject* parent)
    : QObject(parent),
      settings_(settings),
      config_(config),
      frameLog_(config.LogFrames ? stderr : nullptr),
      inputCloses_(config.Placement == SaverPlacement::FullScreen || config.Placement == SaverPlacement::Preview),
      fonts_(OpenFontsOrNone(fonts, stderr, config.ProgramName)),
      scene_(settings, pictures_, clock_, localTime, fonts_.get(), config.Placement == SaverPlacement::Preview),
      run_(settings, clock_, *this, gate),
      pages_(pages) {
    scene_.ShowFrameRate(config.ShowFrameRate);
    // The preview is scaled into the host's window: it always goes through
    // the backing store.
    if (config.Placement != SaverPlacement::Preview) {
        sharedScene_ = SharedScene::Open();
        scene_.SetSceneMemory(sharedScene_.get());
    }
    scene_.SetPageAdvisor(pages);
}

QtSaverWindow::~QtSaverWindow() {
    // Finishes the run if the caller did not; FormDestroy does nothing on a second call.
    FormDestroy();
    // The surfaces are children of the foreign window's stand-in: they go first.
    surfaces_.clear();
    host_.reset();
}

bool QtSaverWindow::FormCreate() {
    if (created_) return true;
    // CreateObjects: the run and the renderer own their objects already.
    run_.InitRun(config_.Seed);
    scene_.InitRun();
    // Nothing ran: no end-of-run evolution either (FormDestroy does nothing).
    if (!StartDisplay()) return false;
    // Set only on success, so FormDestroy finishes no run whose display never started.
    created_ = true;
    return true;
}

bool QtSaverWindow::StartDisplay() {
    if (!CreateSurfaces()) return false;
    laidOutFor_ = LayoutScreenSize();
    scene_.StartDisplay(run_, laidOutFor_.width(), laidOutFor_.height(), nullptr);

    signals_ = std::make_unique<UnixSignalNotifier>();
    // Any signal the notifier reports closes the saver as input does, emitting Closed.
    connect(signals_.get(), &UnixSignalNotifier::Received, this, [this](int) { Close(); });

    SetRunning(true);
    for (std::size_t i = 0; i < surfaces_.size(); ++i) {
        SaverSurface& surface = *surfaces_[i];
        if (config_.Placement == SaverPlacement::FullScreen) {
            surface.showFullScreen();
        } else {
            surface.show();
        }
    }
    return true;
}

bool QtSaverWindow::CreateSurfaces() {
    // Only surfaces_[0] shows the run, so only the first surface made receives the shared scene;
    // every surface gets the same input handling.
    auto makeSurface = [this](QWindow* parent) -> SaverSurface& {
        surfaces_.push_back(std::make_unique<SaverSurface>(parent));
        SaverSurface& surface = *surfaces_.back();
        surface.SetPageAdvisor(pages_);
        if (surfaces_.size() == 1) surface.SetSharedScene(sharedScene_.get());
        surface.setTitle(QString::fromUtf8(WindowTitle));
        ConnectInput(surface);
        return surface;
    };

    XcbConnection::WindowId hostWindow = config_.Window;
    switch (config_.Placement) {
        case SaverPlacement::FullScreen: {
            // One window per screen, so each covers its screen at its own pixel
            // ratio; the run shows on the primary one, the others stay black.
            QList<QScreen*> screens = QGuiApplication::screens();
            QScreen* primary = QGuiApplication::primaryScreen();
            // The primary screen goes first, so surfaces_[0], the one that shows the run, lands on
            // it.
            if (primary != nullptr) {
                screens.removeAll(primary);
                screens.prepend(primary);
            }
            for (QScreen* screen : screens) {
                SaverSurface& surface = makeSurface(nullptr);
                surface.setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
                surface.setScreen(screen);
                surface.setGeometry(screen->geometry());
                surface.setCursor(Qt::BlankCursor);
            }
            // With no screens listed, one unplaced full-screen surface is still made, so
            // surfaces_[0] exists.
            if (surfaces_.empty()) {
                SaverSurface& surface = makeSurface(nullptr);
                surface.setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
                surface.setCursor(Qt::BlankCursor);
            }
            // Each secondary surface repaints itself black on expose, without going through the
            // run.
            for (std::size_t i = 1; i < surfaces_.size(); ++i) {
                SaverSurface* black = surfaces_[i].get();
                connect(black, &SaverSurface::Exposed, black, &SaverSurface::PresentBlack);
            }
            break;
        }
        case SaverPlacement::OrdinaryWindow: {
            SaverSurface& surface = makeSurface(nullptr);
            const QScreen* screen = QGuiApplication::primaryScreen();
            QSize size(OrdinaryWidth, OrdinaryHeight);
            // Capped at nine tenths of the available area: 1280 x 800 available caps it at 1152 x
            // 720, which gives 1024 x 720.
            if (screen != nullptr) size = size.boundedTo(screen->availableSize() * 9 / 10);
            surface.resize(size);
            surface.setMinimumSize(QSize(64, 48));
            break;
        }
        case SaverPlacement::RootWindow: {
            std::unique_ptr<XcbConnection> connection = XcbConnection::Open();
            if (!connection) return false;
            hostWindow = connection->VirtualRoot();
            if (hostWindow == connection->RootWindow()) {
                // A real root takes no child we could present in; a window
                // covering the desktop beneath the others stands in for it.
                const std::optional<XcbConnection::PixelSize> rootSize = connection->WindowSize(hostWindow);
                if (!rootSize) return false;
                hostDeviceSize_ = QSize(rootSize->Width, rootSize->Height);
                SaverSurface& surface = makeSurface(nullptr);
                surface.setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint |
                                 Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
                surface.setGeometry(QRect(QPoint(0, 0), ToLogical(hostDeviceSize_, PrimaryPixelRatio())));
                break;
            }
            // A virtual root that differs from the real root is watched and drawn into like a host
            // window.
            [[fallthrough]];
        }
        case SaverPlacement::Preview:
        case SaverPlacement::HostWindow: {
            // The watcher reports the host's resizes and its destruction; a host that cannot be
            // watched or wrapped fails creation.
            watcher_ = std::make_unique<ForeignWindowWatcher>(hostWindow);
            const std::optional<QSize> hostSize = watcher_->Start();
            if (!hostSize) return false;
            hostDeviceSize_ = *hostSize;
            host_.reset(QWindow::fromWinId(hostWindow));
            if (!host_) return false;
            SaverSurface& surface = makeSurface(host_.get());
            // Only the preview takes input, which it may close on; a host or root window lets
            // input pass through.
            if (config_.Placement != SaverPlacement::Preview) surface.setFlag(Qt::WindowTransparentForInput);
            surface.setGeometry(QRect(QPoint(0, 0), ToLogical(hostDeviceSize_, PrimaryPixelRatio())));
            connect(watcher_.get(), &ForeignWindowWatcher::Resized, this, &QtSaverWindow::HostResized);
            // With its host gone, the timer stops and the caller decides how to end.
            connect(watcher_.get(), &ForeignWindowWatcher::Destroyed, this, [this] {
                SetRunning(false);
                emit HostWindowGone();
            });
            break;
        }
    }
    // Each branch above either returned false or made at least one surface, so [0] exists.
    SaverSurface& main = *surfaces_[0];
    connect(&main, &SaverSurface::Exposed, this, &QtSaverWindow::FormPaint);
    connect(&main, &SaverSurface::Resized, this, &QtSaverWindow::FormResize);
    return true;
}

QSize QtSaverWindow::LayoutScreenSize() const {
    // Full screen and preview lay out for the primary screen, and the preview is scaled into its
    // host. Host and root windows use the host's device size at the surface's ratio. An ordinary
    // window uses its own size.
    switch (config_.Placement) {
        case SaverPlacement::FullScreen:
        case SaverPlacement::Preview:
            return PrimaryScreenSize();
        case SaverPlacement::HostWindow:
        case SaverPlacement::RootWindow:
            return ToLogical(hostDeviceSize_,
                             surfaces_.empty() ? PrimaryPixelRatio() : surfaces_[0]->devicePixelRatio());
        case SaverPlacement::OrdinaryWindow:
            return surfaces_.empty() ? QSize() : surfaces_[0]->size();
    }
    return PrimaryScreenSize();
}

QSize QtSaverWindow::FrameTargetSize() const {
    // The preview's renderer scales the scene into the host's pixels itself.
    if (config_.Placement == SaverPlacement::Preview) return surfaces_[0]->DeviceSize();
    const SceneLayout& layout = scene_.Layout();
    return QSize(layout.SceneWidth, layout.SceneHeight);
}

void QtSaverWindow::SetRunning(bool on) {
    if (on == Running()) return;
    if (on) {
        // A fresh precise timer at the run's interval on each start. Destroying it is what stops
        // the ticks, and Running() tests for it.
        timer_ = std::make_unique<QTimer>();
        timer_->setTimerType(Qt::PreciseTimer);
        timer_->setInterval(run_.TimerInterval());
        connect(timer_.get(), &QTimer::timeout, this, &QtSaverWindow::TimerFired);
        timer_->start();
    } else {
        timer_.reset();
    }
    scene_.SetRunning(on);
}

void QtSaverWindow::TimerFired() {
    // Nothing may leave a Qt event handler by an exception; a failed step is
    // reported and the next tick runs as usual.
    try {
        run_.TimerFired();
    } catch (const std::exception& error) {
        PrintProgramMessage(stderr, config_.ProgramName, error.what());
    }
}

void QtSaverWindow::FormPaint() {
    if (!run_.MayPaint() || closed_ || surfaces_.empty()) return;
    if (config_.Placement == SaverPlacement::FullScreen && !keyboardGrabbed_) {
        // Keys must reach the saver whatever window had the focus before; a
        // grab works only once the window is shown.
        surfaces_[0]->requestActivate();
        // Retried on every paint until the grab succeeds.
        keyboardGrabbed_ = surfaces_[0]->setKeyboardGrabEnabled(true);
    }
    // Plans a copy of the whole scene, as for a target that holds nothing.
    auto whole = [this]() -> const std::vector<SceneBlit>& {
        const QSize size = FrameTargetSize();
        scene_.PlanPresent(size.width(), size.height(), false, blits_);
        return blits_;
    };
    // Once a frame has been shown, the surface gets the whole-scene plan to repeat it. When
    // ShowAgain returns false, a frame is drawn afresh with its census recounted.
    if (sceneShown_ ? surfaces_[0]->ShowAgain(whole) : surfaces_[0]->ShowAgain()) return;
    PresentFrame(true);
}

void QtSaverWindow::FormResize() {
    // Resizes after FormDestroy are ignored, as are empty sizes.
    if (destroyed_ || surfaces_.empty()) return;
    const QSize screen = LayoutScreenSize();
    if (screen == laidOutFor_ || screen.isEmpty()) return;
    // Once creatures live the scene keeps its size and Present scales it
    // into the window.
    if (scene_.Resize(run_, screen.width(), screen.height())) laidOutFor_ = screen;
}

void QtSaverWindow::HostResized(QSize deviceSize) {
    // A size equal to the last known one is ignored; otherwise the surface is refitted in logical
    // pixels and the scene relaid out.
    if (deviceSize == hostDeviceSize_ || surfaces_.empty()) return;
    hostDeviceSize_ = deviceSize;
    surfaces_[0]->setGeometry(QRect(QPoint(0, 0), ToLogical(deviceSize, surfaces_[0]->devicePixelRatio())));
    FormResize();
}

// Called through the FrameRenderer interface the run was given: a step's own frame, so nothing is
// recounted.
void QtSaverWindow::RenderFrame(SaverRun&) { PresentFrame(false); }

void QtSaverWindow::PresentFrame(bool recount) {
    if (surfaces_.empty()) return;
    if (recount) {
        // A frame drawn again between two steps counts the same creatures
        // once more; start its counts afresh so the census, the panel and the
        // next repopulation check see each creature once.
        run_.world().ClearCensus();
    }
    // The frame is drawn (and its creatures counted) even when it cannot be
    // shown; the renderer keeps what changed for the next frame shown.
    // The server may still be reading the last frame from the scene buffer.
    surfaces_[0]->WaitShown();
    scene_.DrawFrame(run_);
    const QSize size = FrameTargetSize();
    // The surface chooses how to show the frame. The first callback copies the scene into a bitmap
    // it supplies, and the second plans blits at the target size. Both learn whether the target
    // holds the last frame.
    sceneShown_ = surfaces_[0]->Present(
        size,
        [this](Bitmap& target, bool holdsLastFrame) -> const std::vector<Rect>& {
            scene_.PresentTo(&target, holdsLastFrame);
            return scene_.Presented();
        },
        [this, size](bool holdsLastFrame) -> const std::vector<SceneBlit>& {
            scene_.PlanPresent(size.width(), size.height(), holdsLastFrame, blits_);
            return blits_;
        });
    if (!sceneShown_) return;
    // The first shown frame starts the frame-rate measurement that FormDestroy reports.
    if (++presentedFrames_ == 1) {
        firstFrameTicks_ = clock_.TickCount();
        frameLog_.FirstFrame();
    }
}

void QtSaverWindow::ConnectInput(SaverSurface& surface) {
    connect(&surface, &SaverSurface::Clicked, this, &QtSaverWindow::FormClick);
    connect(&surface, &SaverSurface::DoubleClicked, this, &QtSaverWindow::FormClick);
    connect(&surface, &SaverSurface::KeyPressed, this, &QtSaverWindow::FormKeyDown);
    connect(&surface, &SaverSurface::MouseButton, this, &QtSaverWindow::FormMouseDown);
    // Mouse moves go the same way as button presses; the run decides whether they count.
    connect(&surface, &SaverSurface::MouseMoved, this, &QtSaverWindow::FormMouseDown);
    // A window-manager close ends an ordinary window at once. In other placements it is treated
    // like a click, so the run may still refuse it.
    connect(&surface, &SaverSurface::CloseRequested, this, [this] {
        if (config_.Placement == SaverPlacement::OrdinaryWindow) {
            Close();
        } else {
            FormClick();
        }
    });
}

void QtSaverWindow::FormClick() {
    // The run may refuse the close, for example when the password gate does not allow it.
    if (inputCloses_ && !closed_ && run_.RequestClose()) Close();
}

void QtSaverWindow::FormKeyDown(int key) {
    if (config_.Placement == SaverPlacement::OrdinaryWindow) {
        // An ordinary window closes only on Escape or Q; other placements treat any key as a
        // click.
        if (key == Qt::Key_Escape || key == Qt::Key_Q) Close();
        return;
    }
    FormClick();
}

void QtSaverWindow::FormMouseDown() {
    if (inputCloses_ && !closed_ && run_.NoteMouseActivity()) Close();
}

void QtSaverWindow::Close() {
    // Runs once: it stops the timer and hides the surfaces, and the destructor frees them.
    if (closed_) return;
    closed_ = true;
    SetRunning(false);
    for (auto& surface : surfaces_) surface->hide();
    emit Closed();
}

void QtSaverWindow::FormDestroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // A window that was never created has no run to finish but still counts as destroyed.
    if (!created_) return;
    SetRunning(false);
    run_.FinishRun();
    // The frame log gets the shown frame count and the milliseconds since the first shown frame.
    if (!surfaces_.empty())
        frameLog_.Finished(presentedFrames_, clock_.TickCount() - firstFrameTicks_, surfaces_[0]->Share());
}

}  // namespace tavones
