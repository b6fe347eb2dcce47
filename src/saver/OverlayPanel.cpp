#include "saver/OverlayPanel.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "gfx/Canvas.h"
#include "saver/DrawMark.h"
#include "saver/HistoryScale.h"
#include "saver/MillisecondClock.h"
#include "saver/PanelColumns.h"
#include "saver/RunTimeText.h"
#include "saver/SaverRun.h"
#include "sim/tActivity.h"

namespace tavones {
namespace {

// Graph heights far outside the scene are drawn at a height that still
// clips, so that no product of a count and a scale overflows.
int GraphY(int bottom, long long count, int scale) {
    const long long y = static_cast<long long>(bottom) - count * scale;
    return static_cast<int>(std::clamp<long long>(y, -(1LL << 30), 1LL << 30));
}

}  // namespace

OverlayPanel::OverlayPanel(MillisecondClock& clock, TimeOfDaySource& timeOfDay)
    : clock_(clock), timeOfDay_(timeOfDay) {}

void OverlayPanel::SetLayout(const SceneLayout& layout) {
    panelLeft_ = layout.PanelLeft;
    sceneWidth_ = layout.SceneWidth;
    sceneBottom_ = layout.SceneBottom;
    historyPoints_ = layout.HistoryPoints;
    HistoryScale = std::max(layout.InitialHistoryScale, 1);
    HistoryCreaturesPerPixel = 1;
}

void OverlayPanel::InitClock() {
    ClockTime = timeOfDay_.Now();
    ClockText = FormatClockText(ClockTime.Hour, ClockTime.Minute);
}

void OverlayPanel::DrawOverlays(Canvas& canvas, SaverRun& run, const CreatureBitmaps& bitmaps) {
    const tSaverOptions& o = run.options();
    PanelY = 0;
    if (o.AnyOverlay) DrawTitle(canvas, run);
    if (o.ShowActivity) DrawRunStats(canvas, run);
    if (o.ShowCensus) DrawCensus(canvas, run, bitmaps);
    if (o.ShowLegend) DrawLegend(canvas, bitmaps);
    if (o.ShowHistory) DrawHistory(canvas, run);
}

void OverlayPanel::Text(Canvas& canvas, int column, int y, std::string_view text, int nextColumn) {
    canvas.TextOut(panelLeft_ + column, y, text, panelLeft_ + nextColumn - PanelColumns::ColumnGap);
}

void OverlayPanel::Number(Canvas& canvas, int column, int y, long long value, int nextColumn) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    Text(canvas, column, y, std::string_view(digits, static_cast<std::size_t>(end - digits)), nextColumn);
}

void OverlayPanel::Mark(Canvas& canvas, int column, int y, const Bitmap* bitmap) {
    if (bitmap != nullptr) DrawMark(canvas, panelLeft_ + column, y, *bitmap);
}

void OverlayPanel::DrawSeparator(Canvas& canvas) {
    // The pen width is left as it is: 3 after the panel sides and the
    // census strokes, 2 after the history lines.
    canvas.SetPenColor(PanelLineColor);
    canvas.Line(panelLeft_, PanelY, sceneWidth_, PanelY);
}

void OverlayPanel::DrawPanelSides(Canvas& canvas, int top, int bottom) {
    canvas.SetPenWidth(3);
    canvas.SetPenColor(PanelLineColor);
    canvas.Line(panelLeft_, top, panelLeft_, bottom);
    canvas.Line(sceneWidth_ - 2, top, sceneWidth_ - 2, bottom);
}

void OverlayPanel::OpeningSeparator(Canvas& canvas) {
    if (PanelY == 0) DrawSeparator(canvas);
}

void OverlayPanel::Finish(Canvas& canvas, int top) {
    DrawSeparator(canvas);
    DrawPanelSides(canvas, top, PanelY);
}

void OverlayPanel::DrawTitle(Canvas& canvas, SaverRun& run) {
    const int top = PanelY;
    canvas.SetFontStyle(FontStyle::Bold);
    const int size = canvas.State().FontSize;
    const TColor color = canvas.State().FontColor;
    canvas.SetFontSize(TitleFontSize);
    canvas.SetFontColor(run.HighlightColor);
    DrawSeparator(canvas);
    PanelY += 5;
    Text(canvas, PanelColumns::Heading, PanelY, Title, PanelColumns::PanelEnd);
    PanelY += canvas.TextHeight(Title);
    // The style stays bold until the next overlay sets it.
    canvas.SetFontColor(color);
    canvas.SetFontSize(size);
    if (!FrameRateText.empty()) {
        Text(canvas, PanelColumns::Heading, PanelY, FrameRateText, PanelColumns::PanelEnd);
        PanelY += RowHeight;
    }
    Finish(canvas, top);
}

void OverlayPanel::DrawRunStats(Canvas& canvas, SaverRun& run) {
    using namespace PanelColumns;
    const int top = PanelY;
    const World& w = run.world();
    canvas.SetFontStyle(FontStyle::Bold);
    OpeningSeparator(canvas);
    PanelY += 5;
    canvas.SetFontStyle(FontStyle::Regular);

    Text(canvas, StatsLabel, PanelY, "Run For", CensusName);
    run.NowTicks = clock_.TickCount();
    const std::int64_t elapsed = run.NowTicks - run.StartTicks;
    Text(canvas, CensusName, PanelY, FormatRunTime(elapsed), Clock);
    // The time of day is read once per new minute of run time, at most one
    // minute caught up per frame.
    if (elapsed / 60000 > run.ClockMinutes) {
        InitClock();
        ++run.ClockMinutes;
    }
    Text(canvas, Clock, PanelY, ClockText, PanelEnd);

    PanelY += RowHeight;
    Text(canvas, StatsLabel, PanelY, "Iteration", StatsValue);
    Number(canvas, StatsValue, PanelY, run.IterationCount, StatsLabel2);
    Text(canvas, StatsLabel2, PanelY, "Resets", StatsValue2);
    Number(canvas, StatsValue2, PanelY, run.ResetCount, PanelEnd);

    PanelY += RowHeight;
    Text(canvas, StatsLabel, PanelY, "Total", StatsValue);
    Number(canvas, StatsValue, PanelY, w.PopulationTotal, StatsLabel2);
    if (w.OverflowFlag) {
        const TColor color = canvas.State().FontColor;
        canvas.SetFontColor(run.HighlightColor);
        Text(canvas, StatsLabel2, PanelY, "Overflow", PanelEnd);
        canvas.SetFontColor(color);
    } else {
        Text(canvas, StatsLabel2, PanelY, "Born", StatsValue2);
        Number(canvas, StatsValue2, PanelY, w.BornCount, PanelEnd);
    }

    PanelY += RowHeight;
    Text(canvas, StatsLabel, PanelY, "Died", StatsValue);
    Number(canvas, StatsValue, PanelY, w.DiedCount, StatsLabel2);
    Text(canvas, StatsLabel2, PanelY, "Eaten", StatsValue2);
    Number(canvas, StatsValue2, PanelY, w.EatenCount, PanelEnd);

    PanelY += RowHeight;
    Finish(canvas, top);
}

void OverlayPanel::DrawCensus(Canvas& canvas, SaverRun& run, const CreatureBitmaps& bitmaps) {
    using namespace PanelColumns;
    const int top = PanelY;
    OpeningSeparator(canvas);
    const int y0 = PanelY + 5;
    canvas.SetFontStyle(FontStyle::Bold);
    Text(canvas, Heading, y0, "Census", CensusFemale);
    Mark(canvas, CensusMale, y0, bitmaps.SexMarks[0]);
    Mark(canvas, CensusFemale, y0, bitmaps.SexMarks[1]);
    canvas.SetFontStyle(FontStyle::Regular);

    // Builds CensusOrder and makes the leading species' colour the
    // highlight colour (used by the title and "Overflow" from the next frame).
    run.UpdateCensusOrder();
    const World& w = run.world();
    const CreaturePropertiesArray& species = run.settings().CreatureProperties;
    const CensusOrder& order = run.censusOrder();
    for (std::size_t k = 0; k < order.size(); ++k) {
        const auto s = static_cast<std::size_t>(order[k] & 0xFFFFu);
        const int y = y0 + RowHeight * static_cast<int>(k + 1);
        Text(canvas, CensusName, y, species[s].DisplayName, CensusFemale);
        Mark(canvas, CensusPicture, y, bitmaps.Pictures[s]);
        if ((*w.CensusCounts)[s] > 0) {
            Number(canvas, CensusCount, y, (*w.CensusCounts)[s], CensusPicture);
            Number(canvas, CensusMale, y, w.MaleCounts[s], PanelEnd);
            Number(canvas, CensusFemale, y, w.FemaleCounts[s], CensusMale);
            canvas.SetPenWidth(3);
            canvas.SetPenColor(species[s].HistoryColor);
            canvas.Line(panelLeft_ + Heading, y + 10, panelLeft_ + StrokeEnd, y);
        } else {
            Text(canvas, CensusFemale, y, "Extinct", PanelEnd);
        }
    }
    PanelY = y0 + RowHeight * (SpeciesCount + 1);
    Finish(canvas, top);
}

void OverlayPanel::DrawLegend(Canvas& canvas, const CreatureBitmaps& bitmaps) {
    using namespace PanelColumns;
    const int top = PanelY;
    OpeningSeparator(canvas);
    canvas.SetFontStyle(FontStyle::Bold);
    PanelY += 5;
    Text(canvas, Heading, PanelY, "Legend", PanelEnd);
    canvas.SetFontStyle(FontStyle::Regular);

    auto entry = [&](int markColumn, int textColumn, const Bitmap* mark, std::string_view name) {
        Mark(canvas, markColumn, PanelY, mark);
        Text(canvas, textColumn, PanelY, name, textColumn == LegendText ? LegendMark2 : PanelEnd);
    };
    auto activity = [&](tActivity a) { return bitmaps.ActivityMarks[static_cast<std::size_t>(a)]; };
    auto name = [](tActivity a) { return ActivityNames[static_cast<std::size_t>(a)]; };
    PanelY += RowHeight;
    entry(Heading, LegendText, bitmaps.SexMarks[1], "Female");
    entry(LegendMark2, LegendText2, bitmaps.SexMarks[0], "Male");
    PanelY += RowHeight;
    entry(Heading, LegendText, activity(tActivity::Competing), name(tActivity::Competing));
    entry(LegendMark2, LegendText2, activity(tActivity::Eating), name(tActivity::Eating));
    PanelY += RowHeight;
    entry(Heading, LegendText, activity(tActivity::BeingEaten), name(tActivity::BeingEaten));
    entry(LegendMark2, LegendText2, activity(tActivity::Breeding), name(tActivity::Breeding));
    PanelY += RowHeight;
    Finish(canvas, top);
}

void OverlayPanel::DrawHistory(Canvas& canvas, SaverRun& run) {
    const int top = PanelY;
    OpeningSeparator(canvas);
    const auto& rows = run.HistoryRows();
    const int last = static_cast<int>(rows.size()) - 1;
    const int first = run.HistoryFirst(historyPoints_);
    const int bottom = sceneBottom_;
    int maxCount = 0;

    canvas.SetFontStyle(FontStyle::Bold);
    PanelY += 2;
    Text(canvas, PanelColumns::Heading, PanelY, "History", PanelColumns::PanelEnd);
    canvas.SetFontStyle(FontStyle::Regular);
    PanelY += RowHeight;

    const int graphTop = PanelY;
    canvas.SetPenWidth(2);
    const World& w = run.world();
    const CreaturePropertiesArray& species = run.settings().CreatureProperties;
    if (last >= 0) {
        for (std::size_t s = 0; s < static_cast<std::size_t>(SpeciesCount); ++s) {
            // Species extinct now are not drawn at all.
            if ((*w.CensusCounts)[s] <= 0) continue;
            int x = panelLeft_;
            int v = rows[static_cast<std::size_t>(first - 1)][s];
            maxCount = std::max(maxCount, v);
            int y = GraphHeight(v, graphTop);
            canvas.MoveTo(x, y);
            x += HistoryStep;
            canvas.SetPenColor(species[s].HistoryColor);
            for (int i = first; i <= last; ++i) {
                v = rows[static_cast<std::size_t>(i)][s];
                maxCount = std::max(maxCount, v);
                const int lastY = y;
                y = GraphHeight(v, graphTop);
                // A level run is drawn as one line: the pen's round ends
                // make it cover the pixels of its pieces exactly, and a
                // frame records one operation instead of many.
                const bool levelRunGoesOn =
                    y == lastY && i < last && GraphHeight(rows[static_cast<std::size_t>(i + 1)][s], graphTop) == y;
                if (!levelRunGoesOn) canvas.LineTo(x, y);
                x += HistoryStep;
            }
        }
        if (first > 1) run.DropOldestHistoryRows(first);
    }

    DrawScaleNumbers(canvas, graphTop, maxCount);

    HistoryScale = NextHistoryScale(bottom, PanelY, maxCount);
    HistoryCreaturesPerPixel = NextCreaturesPerPixel(bottom, PanelY, maxCount);
    PanelY = bottom;
    Finish(canvas, top);
}

int OverlayPanel::GraphHeight(long long count, int top) const {
    const int y = HistoryCreaturesPerPixel > 1 ? GraphY(sceneBottom_, count / HistoryCreaturesPerPixel, 1)
                                               : GraphY(sceneBottom_, count, HistoryScale);
    // A sudden rise outruns the scale the last frame set, for one frame:
    // the graph is held at its top rather than drawn over the overlays.
    return std::max(y, top);
}

void OverlayPanel::DrawScaleNumbers(Canvas& canvas, int top, int maxCount) {
    const int bottom = sceneBottom_;
    const int numberHeight = canvas.TextHeight("0");
    // Numbers wider than the 16 pixels left of the panel end where
    // narrower ones can, instead of running under the panel's side.
    auto write = [&](long long n, int y) {
        const std::string digits = std::to_string(n);
        const int column = std::min(PanelColumns::ScaleNumbers, -2 - canvas.TextWidth(digits));
        canvas.TextOut(panelLeft_ + column, y, digits);
    };
    if (HistoryCreaturesPerPixel > 1) {
        // More creatures than pixels: round numbers, each on its own level.
        const long long step = ScaleNumberStep(HistoryCreaturesPerPixel, numberHeight);
        for (long long n = 0; n <= maxCount; n += step) {
            const int y = GraphY(bottom, n / HistoryCreaturesPerPixel, 1) - numberHeight;
            if (y < top) break;
            write(n, y);
        }
        return;
    }
    // A number that would overlap the one written below it is left out, so
    // that a scale squeezed to a few pixels per creature stays legible;
    // numbers wholly above the scene would draw nothing and end the loop.
    int freeBelow = INT_MAX;  // top of the last number written
    for (int n = 0; n <= maxCount; ++n) {
        const int y = GraphY(bottom, static_cast<long long>(n) + 1, HistoryScale);
        if (y + numberHeight <= 0) break;
        if (!ShowsScaleNumber(n, maxCount) || y + numberHeight > freeBelow) continue;
        write(n, y);
        freeBelow = y;
    }
}

}  // namespace tavones
