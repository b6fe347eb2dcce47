// The renderer draws and presents only what changed: a screen built from the
// rectangles it reports must be, after every step, the frame a renderer
// that draws and copies everything gives. Two runs of one seed go side by
// side through the same long sequence (scrolling every way, the panel shown
// and hidden, each overlay alone, repopulations, new colours, a resize, an
// expose, a new window), with real text, in full screen and in preview, and
// in full screen with a host that shows the scene buffer itself.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "RenderFakes.h"
#include "gfx/Canvas.h"
#include "gfx/linux/FreeTypeFontSet.h"
#include "gfx/linux/LibPngFile.h"
#include "pictures/ImageList.h"
#include "saver/SaverRun.h"
#include "saver/SceneMemory.h"
#include "saver/SceneRenderer.h"
#include "store/Defaults.h"

namespace tavones {
namespace {

constexpr std::uint32_t Garbage = 0xFF13579Bu;

enum class Host { FullScreen, Preview, SharedScene };

// Memory the scene buffer takes from outside, fresh at each layout.
struct OutsideMemory final : SceneMemory {
    std::uint32_t* SceneBuffer(int width, int height) override {
        current.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Garbage);
        return current.empty() ? nullptr : current.data();
    }
    std::vector<std::uint32_t> current;
};

// One run with its renderer; the run calls `host` for each frame.
struct Side {
    Side(FrameRenderer& host, TextRenderer& fonts, bool preview)
        : renderer(settings, pictures, clock, timeOfDay, &fonts, preview), run(settings, clock, host) {}

    Settings settings;
    FakeClock clock{1000};
    test::FakeTimeOfDay timeOfDay;
    ImageList pictures;
    SceneRenderer renderer;
    SaverRun run;
};

// The reference: every frame drawn and copied whole into its window.
struct WholeFrames final : FrameRenderer {
    explicit WholeFrames(TextRenderer& fonts, bool preview) : side(*this, fonts, preview) {
        side.renderer.SetDamageTracking(false);
    }
    void RenderFrame(SaverRun& run) override {
        side.renderer.SetWindow(&window);
        side.renderer.RenderFrame(run);
    }
    Side side;
    Bitmap window;
};

// A host that presents the changes: the renderer writes them into the
// window, and only the rectangles it reports reach the screen. Or, showing
// the scene buffer itself, it copies the planned parts of the buffer to the
// screen.
struct ChangedRectangles final : FrameRenderer {
    ChangedRectangles(TextRenderer& fonts, Host host)
        : side(*this, fonts, host == Host::Preview), shared(host == Host::SharedScene) {
        if (shared) side.renderer.SetSceneMemory(&memory);
    }
    void RenderFrame(SaverRun& run) override {
        side.renderer.DrawFrame(run);
        long long area = 0;
        Canvas out(screen);
        if (shared) {
            side.renderer.PlanPresent(screen.Width(), screen.Height(), holdsLastFrame, blits);
            for (const SceneBlit& b : blits) {
                const Rect& r = b.Dest;
                out.CopyAt(r.Left, r.Top, side.renderer.ScreenBitmap(0),
                           {r.Left - b.Dx, r.Top - b.Dy, r.Right - b.Dx, r.Bottom - b.Dy});
                area += static_cast<long long>(r.Right - r.Left) * (r.Bottom - r.Top);
            }
        } else {
            side.renderer.PresentTo(&window, holdsLastFrame);
            for (const Rect& r : side.renderer.Presented()) {
                out.CopyRect(r, window, r);
                area += static_cast<long long>(r.Right - r.Left) * (r.Bottom - r.Top);
            }
        }
        holdsLastFrame = true;
        presentedArea += std::min(area, static_cast<long long>(window.Width()) * window.Height());
        frameArea += static_cast<long long>(window.Width()) * window.Height();
    }
    // The window system lost what the window showed.
    void Expose() {
        window.Fill(Garbage);
        screen.Fill(Garbage);
        holdsLastFrame = false;
    }
    // The host draws into another bitmap of this size; the old one is kept
    // alive till then, so the new one lies elsewhere.
    void NewWindow(int width, int height) {
        Bitmap fresh(width, height);
        fresh.Fill(Garbage);
        window = std::move(fresh);
        screen.SetSize(width, height);
        screen.Fill(Garbage);
        // A host showing the scene buffer knows its window is new.
        if (shared) holdsLastFrame = false;
    }

    OutsideMemory memory;
    Side side;
    bool shared;
    std::vector<SceneBlit> blits;
    Bitmap window;
    Bitmap screen;
    bool holdsLastFrame = true;
    long long presentedArea = 0;
    long long frameArea = 0;
};

// The first pixel where two frames differ, for the failure message.
std::string FirstDifference(const Bitmap& a, const Bitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return "sizes " + std::to_string(a.Width()) + "x" + std::to_string(a.Height()) + " and " +
               std::to_string(b.Width()) + "x" + std::to_string(b.Height());
    int count = 0;
    std::string first;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if (a.Pixel(x, y) == b.Pixel(x, y)) continue;
            if (count++ == 0) first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    }
    return count == 0 ? "" : std::to_string(count) + " pixels, the first at " + first;
}

// Both runs, one seed, stepped and changed together.
class Lockstep {
public:
    Lockstep(TextRenderer& fonts, Host host, int screenWidth, int screenHeight)
        : whole_(fonts, host == Host::Preview), changes_(fonts, host), preview_(host == Host::Preview) {
        Both([&](Side& s) {
            RestoreDefaults(s.settings);
            for (auto& record : s.settings.CreatureProperties)
                record.StartingCount = ScaledStartingCount(record.StartingCount, screenWidth);
            s.settings.SettingsLoaded = true;
            s.run.InitRun(20261217);
            s.renderer.InitRun();
        });
        Layout(screenWidth, screenHeight);
    }

    void Both(const std::function<void(Side&)>& change) {
        change(whole_.side);
        change(changes_.side);
    }
    void Options(const std::function<void(tSaverOptions&)>& change) {
        Both([&](Side& s) {
            change(s.settings.SaverOptions);
            UpdateAnyOverlay(s.settings.SaverOptions);
        });
    }

    // Lays the scene out for a screen of this size: the run's start, or a
    // resize before any creature lives.
    void Layout(int screenWidth, int screenHeight) {
        Both([&](Side& s) {
            if (s.run.world().Population.Count() == 0) {
                s.renderer.StartDisplay(s.run, screenWidth, screenHeight, nullptr);
            } else {
                s.renderer.Resize(s.run, screenWidth, screenHeight);
            }
        });
        const SceneLayout& l = changes_.side.renderer.Layout();
        // In preview the host's window is smaller than the preview scene,
        // so the scaling drops rows and columns.
        const int w = preview_ ? l.SceneWidth * 3 / 4 : l.SceneWidth;
        const int h = preview_ ? l.SceneHeight * 3 / 4 : l.SceneHeight;
        whole_.window.SetSize(w, h);
        changes_.NewWindow(w, h);
    }

    // Steps both runs; after each step the screen must be the whole frame.
    void Steps(const std::string& phase, int count) {
        for (int i = 0; i < count; ++i) {
            Both([](Side& s) {
                s.clock.now += 50;
                s.run.TimerFired();
            });
            const std::string difference = FirstDifference(changes_.screen, whole_.window);
            if (!difference.empty()) {
                const std::string stem = testing::TempDir() + "render-changes-";
                WritePng(changes_.screen, stem + "screen.png");
                WritePng(whole_.window, stem + "whole.png");
                FAIL() << phase << ", step " << i + 1 << ": the screen differs from the whole frame in " << difference
                       << " (both in " << stem << "*.png)";
            }
        }
    }

    Side& Changes() { return changes_.side; }
    ChangedRectangles& Host() { return changes_; }
    // The share of the frame the steps so far presented.
    double SharePresented() const {
        return changes_.frameArea > 0 ? static_cast<double>(changes_.presentedArea) / changes_.frameArea : 0;
    }
    void ResetShare() { changes_.presentedArea = changes_.frameArea = 0; }

private:
    WholeFrames whole_;
    ChangedRectangles changes_;
    bool preview_;
};

void EveryOverlay(tSaverOptions& o, bool on) { o.ShowActivity = o.ShowCensus = o.ShowLegend = o.ShowHistory = on; }

struct Phase {
    const char* Name;
    std::function<void(Lockstep&)> Change;
    int Steps;
};

// Each phase changes both runs alike, then steps them.
const std::vector<Phase>& LongRun() {
    static const std::vector<Phase> phases = {
        {"the default settings (scrolling right)", [](Lockstep&) {}, 40},
        {"scrolling left and up at once",
         [](Lockstep& l) {
             l.Options([](tSaverOptions& o) {
                 o.HorizScrollDirLeft = true;
                 o.VertScroll = o.VertScrollDirUp = true;
                 o.VertScrollStep = 5;
                 o.ScrollDelay = 2;
             });
         },
         30},
        {"scrolling right and down at once, every step",
         [](Lockstep& l) {
             l.Options([](tSaverOptions& o) {
                 o.HorizScrollDirLeft = o.VertScrollDirUp = false;
                 o.ScrollDelay = 1;
             });
         },
         20},
        {"scrolling down only", [](Lockstep& l) { l.Options([](tSaverOptions& o) { o.HorizScroll = false; }); }, 15},
        {"scrolling up only", [](Lockstep& l) { l.Options([](tSaverOptions& o) { o.VertScrollDirUp = true; }); }, 15},
        {"no scrolling, the panel hidden",
         [](Lockstep& l) {
             l.Options([](tSaverOptions& o) {
                 o.VertScroll = false;
                 EveryOverlay(o, false);
             });
         },
         20},
        {"the run statistics alone", [](Lockstep& l) { l.Options([](tSaverOptions& o) { o.ShowActivity = true; }); },
         10},
        {"the census alone",
         [](Lockstep& l) {
             l.Options([](tSaverOptions& o) {
                 EveryOverlay(o, false);
                 o.ShowCensus = true;
             });
         },
         10},
        {"the legend alone",
         [](Lockstep& l) {
             l.Options([](tSaverOptions& o) {
                 EveryOverlay(o, false);
                 o.ShowLegend = true;
             });
         },
         10},
        {"the history alone",
         [](Lockstep& l) {
             l.Options([](tSaverOptions& o) {
                 EveryOverlay(o, false);
                 o.ShowHistory = true;
             });
         },
         15},
        {"every overlay again", [](Lockstep& l) { l.Options([](tSaverOptions& o) { EveryOverlay(o, true); }); }, 15},
        {"repopulations",
         [](Lockstep& l) {
             l.Options([](tSaverOptions& o) {
                 // Held at a small population, it soon stays still for a
                 // step, which repopulates at once.
                 o.AutoRecreate = true;
                 o.AutoRecreateStableIterations = 0;
                 o.MaxCreatures = 30;
             });
         },
         25},
        {"new colours",
         [](Lockstep& l) {
             l.Options([](tSaverOptions& o) { o.MaxCreatures = 500; });
             l.Both([](Side& s) {
                 s.renderer.SetBackColor(clNavy);
                 s.renderer.SetForeColor(clYellow);
             });
         },
         10},
        {"a picture changed in place, nothing else told",
         [](Lockstep& l) {
             l.Both([](Side& s) {
                 for (auto& species : s.settings.CreatureProperties) {
                     Bitmap* picture = species.Picture.get();
                     if (picture == nullptr || picture->Height() < 2) continue;
                     for (int x = 0; x < picture->Width(); ++x) picture->Row(1)[x] ^= 0x00FFFFFFu;
                 }
             });
         },
         3},
        {"an expose", [](Lockstep& l) { l.Host().Expose(); }, 5},
        {"a resize once creatures live (the scene keeps its size)", [](Lockstep& l) { l.Layout(640, 480); }, 5},
        {"a new window",
         [](Lockstep& l) {
             const Bitmap& w = l.Host().window;
             l.Host().NewWindow(w.Width(), w.Height());
         },
         5},
        // (Not the frame-rate line: its load is each run's own processor
        // time, which the two runs do not share.)
        {"scrolling left again",
         [](Lockstep& l) {
             l.Options([](tSaverOptions& o) {
                 o.HorizScroll = o.HorizScrollDirLeft = true;
                 o.ScrollDelay = 3;
             });
         },
         25},
    };
    return phases;
}

class RenderChanges : public testing::TestWithParam<Host> {
protected:
    FreeTypeFontSet fonts;
};

TEST_P(RenderChanges, EveryScreenBuiltFromTheChangedRectanglesIsTheWholeFrame) {
    // Laid out for one screen, then resized before the first step.
    Lockstep l(fonts, GetParam(), 1024, 700);
    l.Layout(800, 600);
    for (const Phase& phase : LongRun()) {
        phase.Change(l);
        l.Steps(phase.Name, phase.Steps);
        if (HasFatalFailure()) return;
    }
    EXPECT_GE(l.Changes().run.ResetCount, 3) << "the repopulations phase repopulated too seldom to count";
}

TEST_P(RenderChanges, WithoutScrollingLittleOfTheFrameIsPresented) {
    Lockstep l(fonts, GetParam(), 800, 600);
    l.Options([](tSaverOptions& o) { o.HorizScroll = o.VertScroll = false; });
    l.Steps("start", 5);
    l.ResetShare();
    l.Steps("steady", 30);
    // Creatures that move, are born, die or change their marks and numbers,
    // and the panel's changing lines: a small part of the frame.
    EXPECT_LT(l.SharePresented(), 0.35);
}

TEST_P(RenderChanges, AScrollStepPresentsWhereTheDrawingWasAndIsNotTheWholeScreen) {
    Lockstep l(fonts, GetParam(), 800, 600);
    l.Options([](tSaverOptions& o) {
        o.HorizScroll = o.VertScroll = true;
        o.ScrollDelay = 1;  // every step moves everything
    });
    l.Steps("start", 5);
    l.ResetShare();
    l.Steps("scrolling", 30);
    // The creatures and the panel before and after the move; the background
    // between them moves onto background. (A preview's small scene is
    // nearly all drawing.)
    if (GetParam() != Host::Preview) {
        EXPECT_LT(l.SharePresented(), 0.85);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryHost, RenderChanges, testing::Values(Host::FullScreen, Host::Preview, Host::SharedScene),
                         [](const testing::TestParamInfo<Host>& info) {
                             switch (info.param) {
                                 case Host::FullScreen:
                                     return std::string("FullScreen");
                                 case Host::Preview:
                                     return std::string("Preview");
                                 case Host::SharedScene:
                                     return std::string("SharedScene");
                             }
                             return std::string();
                         });

}  // namespace
}  // namespace tavones
