#include "gfx/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "gfx/FillPixels.h"
#include "gfx/PixelColor.h"
#include "gfx/TextRenderer.h"

namespace tavones {
namespace {

using Int64 = long long;
using Int128 = __int128;

// Floor of a / b for b > 0.
Int128 FloorDiv(Int128 a, Int128 b) {
    Int128 q = a / b;
    if ((a % b) != 0 && a < 0) --q;
    return q;
}

// The source index that nearest-pixel stretching maps destination index
// `offset` (0 <= offset < destLength) to: the source pixel under the centre
// of the destination pixel.
Int64 NearestSource(Int64 offset, Int64 destLength, Int64 sourceLength) {
    constexpr Int64 Small = Int64{1} << 30;  // products stay below 2^62
    if (offset < Small && sourceLength < Small && destLength < Small) {
        return (2 * offset + 1) * sourceLength / (2 * destLength);
    }
    return static_cast<Int64>((Int128{2} * offset + 1) * sourceLength / (Int128{2} * destLength));
}

// A block of the target in 64-bit coordinates, clipped to [0, width) x [0, height).
struct Clip {
    Int64 Left, Top, Right, Bottom;
    bool Empty() const { return Right <= Left || Bottom <= Top; }
};

Clip ClipTo(const Rect& bounds, Int64 left, Int64 top, Int64 right, Int64 bottom) {
    return {std::max<Int64>(left, bounds.Left), std::max<Int64>(top, bounds.Top), std::min<Int64>(right, bounds.Right),
            std::min<Int64>(bottom, bounds.Bottom)};
}

Rect Intersect(const Rect& a, const Rect& b) {
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
}

int ClampToInt(Int64 v) {
    return static_cast<int>(std::clamp<Int64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void FillBox(Bitmap& target, const Clip& c, std::uint32_t pixel) {
    if (c.Empty()) return;
    for (Int64 y = c.Top; y < c.Bottom; ++y) {
        std::uint32_t* row = target.Row(static_cast<int>(y));
        FillPixels(row + c.Left, static_cast<std::size_t>(c.Right - c.Left), pixel);
    }
}

constexpr std::uint32_t RgbMask = 0x00FFFFFFu;

// Copies a w x h block of `source` at (sx, sy) to (dx, dy) of `target`,
// clipped to `bounds` (within the target) and to the source; with `keyed`,
// pixels whose colour equals `key` are left out. Rows are walked so that an
// overlapping copy within one bitmap reads every pixel before it is
// overwritten.
void CopyBlock(Bitmap& target, const Rect& bounds, Int64 dx, Int64 dy, const Bitmap& source, Int64 sx, Int64 sy,
               Int64 w, Int64 h, bool keyed, std::uint32_t key) {
    const Int64 ox = sx - dx;
    const Int64 oy = sy - dy;
    const Int64 left = std::max({Int64{bounds.Left}, dx, -ox});
    const Int64 right = std::min({Int64{bounds.Right}, dx + w, Int64{source.Width()} - ox});
    const Int64 top = std::max({Int64{bounds.Top}, dy, -oy});
    const Int64 bottom = std::min({Int64{bounds.Bottom}, dy + h, Int64{source.Height()} - oy});
    if (right <= left || bottom <= top) return;
    const auto count = static_cast<std::size_t>(right - left);
    const bool upwards = &source == &target && oy < 0;
    for (Int64 i = 0; i < bottom - top; ++i) {
        const Int64 y = upwards ? bottom - 1 - i : top + i;
        std::uint32_t* out = target.Row(static_cast<int>(y)) + left;
        const std::uint32_t* in = source.Row(static_cast<int>(y + oy)) + (left + ox);
        if (!keyed) {
            std::memmove(out, in, count * sizeof(std::uint32_t));
            continue;
        }
        for (std::size_t x = 0; x < count; ++x) {
            if ((in[x] & RgbMask) != key) out[x] = in[x];
        }
    }
}

// Nearest-pixel stretch of `sourceRect` of `source` onto `dest` of `target`,
// within `bounds`; destination pixels whose source pixel lies outside the
// source are left alone.
void StretchBlock(Bitmap& target, const Rect& bounds, const Rect& dest, const Bitmap& source, const Rect& sourceRect) {
    const Int64 dw = Int64{dest.Right} - dest.Left;
    const Int64 dh = Int64{dest.Bottom} - dest.Top;
    const Int64 sw = Int64{sourceRect.Right} - sourceRect.Left;
    const Int64 sh = Int64{sourceRect.Bottom} - sourceRect.Top;
    const Clip c = ClipTo(bounds, dest.Left, dest.Top, dest.Right, dest.Bottom);
    if (c.Empty()) return;
    // Columns in chunks, so the column map needs no allocation.
    constexpr Int64 Chunk = 256;
    std::array<int, Chunk> columns{};
    for (Int64 x0 = c.Left; x0 < c.Right; x0 += Chunk) {
        const Int64 x1 = std::min(c.Right, x0 + Chunk);
        for (Int64 x = x0; x < x1; ++x) {
            const Int64 sx = sourceRect.Left + NearestSource(x - dest.Left, dw, sw);
            columns[static_cast<std::size_t>(x - x0)] = (sx >= 0 && sx < source.Width()) ? static_cast<int>(sx) : -1;
        }
        for (Int64 y = c.Top; y < c.Bottom; ++y) {
            const Int64 sy = sourceRect.Top + NearestSource(y - dest.Top, dh, sh);
            if (sy < 0 || sy >= source.Height()) continue;
            const std::uint32_t* in = source.Row(static_cast<int>(sy));
            std::uint32_t* out = target.Row(static_cast<int>(y));
            for (Int64 x = x0; x < x1; ++x) {
                const int sx = columns[static_cast<std::size_t>(x - x0)];
                if (sx >= 0) out[x] = in[sx];
            }
        }
    }
}

}  // namespace

Rect Canvas::Bounds() const {
    const Rect whole{0, 0, target_.Width(), target_.Height()};
    return clipped_ ? Intersect(clip_, whole) : whole;
}

void Canvas::SetClip(const Rect& clip) {
    clip_ = clip;
    clipped_ = true;
}

void Canvas::ClearClip() { clipped_ = false; }

void Canvas::Record(DrawOp op, Int64 left, Int64 top, Int64 right, Int64 bottom) {
    const Clip box = ClipTo({0, 0, target_.Width(), target_.Height()}, left, top, right, bottom);
    if (box.Empty()) return;
    op.Box = {static_cast<int>(box.Left), static_cast<int>(box.Top), static_cast<int>(box.Right),
              static_cast<int>(box.Bottom)};
    ops_->push_back(std::move(op));
}

void Canvas::FillRect(const Rect& rect) {
    if (const auto pixel = ColorToPixel(State().BrushColor)) {
        if (ops_ != nullptr) {
            Record({.kind = DrawOp::Kind::Fill, .Dest = rect, .Pixel = *pixel}, rect.Left, rect.Top, rect.Right,
                   rect.Bottom);
            return;
        }
        FillBox(target_, ClipTo(Bounds(), rect.Left, rect.Top, rect.Right, rect.Bottom), *pixel);
    }
}

void Canvas::CopyRect(const Rect& dest, const Bitmap& source, const Rect& sourceRect) {
    const Int64 dw = Int64{dest.Right} - dest.Left;
    const Int64 dh = Int64{dest.Bottom} - dest.Top;
    const Int64 sw = Int64{sourceRect.Right} - sourceRect.Left;
    const Int64 sh = Int64{sourceRect.Bottom} - sourceRect.Top;
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0 || source.Empty()) return;
    if (dw == sw && dh == sh) {
        if (ops_ != nullptr) {
            Record({.kind = DrawOp::Kind::Copy,
                    .Dest = {dest.Left, dest.Top, 0, 0},
                    .Source = sourceRect,
                    .From = &source},
                   dest.Left, dest.Top, dest.Right, dest.Bottom);
            return;
        }
        CopyBlock(target_, Bounds(), dest.Left, dest.Top, source, sourceRect.Left, sourceRect.Top, dw, dh, false, 0);
        return;
    }
    if (ops_ != nullptr) {
        Record({.kind = DrawOp::Kind::Stretch, .Dest = dest, .Source = sourceRect, .From = &source}, dest.Left,
               dest.Top, dest.Right, dest.Bottom);
        return;
    }
    if (&source == &target_) {
        // Stretching within one bitmap: read from a snapshot.
        Bitmap snapshot(source.Width(), source.Height());
        CopyBlock(snapshot, {0, 0, source.Width(), source.Height()}, 0, 0, source, 0, 0, source.Width(),
                  source.Height(), false, 0);
        CopyRect(dest, snapshot, sourceRect);
        return;
    }
    StretchBlock(target_, Bounds(), dest, source, sourceRect);
}

void Canvas::CopyAt(int x, int y, const Bitmap& source, const Rect& sourceRect) {
    const Int64 w = Int64{sourceRect.Right} - sourceRect.Left;
    const Int64 h = Int64{sourceRect.Bottom} - sourceRect.Top;
    if (w <= 0 || h <= 0) return;
    if (ops_ != nullptr) {
        Record({.kind = DrawOp::Kind::Copy, .Dest = {x, y, 0, 0}, .Source = sourceRect, .From = &source}, x, y, x + w,
               y + h);
        return;
    }
    CopyBlock(target_, Bounds(), x, y, source, sourceRect.Left, sourceRect.Top, w, h, false, 0);
}

void Canvas::Draw(int x, int y, const Bitmap& source) {
    if (source.Empty()) return;
    const bool keyed = source.Transparent();
    const std::uint32_t key = keyed ? (source.Pixel(0, source.Height() - 1) & RgbMask) : 0;
    if (ops_ != nullptr) {
        Record({.kind = keyed ? DrawOp::Kind::KeyedCopy : DrawOp::Kind::Copy,
                .Dest = {x, y, 0, 0},
                .Source = {0, 0, source.Width(), source.Height()},
                .From = &source,
                .Pixel = key},
               x, y, Int64{x} + source.Width(), Int64{y} + source.Height());
        return;
    }
    CopyBlock(target_, Bounds(), x, y, source, 0, 0, source.Width(), source.Height(), keyed, key);
}

void Canvas::MoveTo(int x, int y) {
    State().PenX = x;
    State().PenY = y;
}

void Canvas::LineTo(int x, int y) {
    const int x0 = State().PenX;
    const int y0 = State().PenY;
    MoveTo(x, y);
    const auto pixel = ColorToPixel(State().PenColor);
    if (!pixel) return;
    const int width = std::max(State().PenWidth, 1);
    if (ops_ != nullptr) {
        if (width == 1 && x0 == x && y0 == y) return;
        // Wide lines reach half their width (and a half pixel when even)
        // past the segment; thin ones stay within its end points.
        const Int64 margin = width == 1 ? 0 : width / 2 + 2;
        Record({.kind = DrawOp::Kind::Line, .Dest = {x0, y0, x, y}, .Pixel = *pixel, .Size = width},
               std::min(x0, x) - margin, std::min(y0, y) - margin, Int64{std::max(x0, x)} + margin + 1,
               Int64{std::max(y0, y)} + margin + 1);
        return;
    }
    DrawLine(x0, y0, x, y, width, *pixel);
}

void Canvas::Line(int x0, int y0, int x1, int y1) {
    MoveTo(x0, y0);
    LineTo(x1, y1);
}

void Canvas::DrawLine(int x0, int y0, int x1, int y1, int width, std::uint32_t pixel) {
    if (width <= 1) {
        ThinLine(x0, y0, x1, y1, pixel);
    } else {
        WideLine(x0, y0, x1, y1, width, pixel);
    }
}

void Canvas::Replay(const DrawOp& op) {
    switch (op.kind) {
        case DrawOp::Kind::Fill:
            FillBox(target_, ClipTo(Bounds(), op.Dest.Left, op.Dest.Top, op.Dest.Right, op.Dest.Bottom), op.Pixel);
            break;
        case DrawOp::Kind::Copy:
        case DrawOp::Kind::KeyedCopy:
            CopyBlock(target_, Bounds(), op.Dest.Left, op.Dest.Top, *op.From, op.Source.Left, op.Source.Top,
                      Int64{op.Source.Right} - op.Source.Left, Int64{op.Source.Bottom} - op.Source.Top,
                      op.kind == DrawOp::Kind::KeyedCopy, op.Pixel);
            break;
        case DrawOp::Kind::Stretch:
            StretchBlock(target_, Bounds(), op.Dest, *op.From, op.Source);
            break;
        case DrawOp::Kind::Line:
            DrawLine(op.Dest.Left, op.Dest.Top, op.Dest.Right, op.Dest.Bottom, op.Size, op.Pixel);
            break;
        case DrawOp::Kind::Text:
            DrawTextOp(op.Dest.Left, op.Dest.Top, op.Text, op);
            break;
    }
}

Rect Canvas::OpaqueBox(const DrawOp& op) {
    switch (op.kind) {
        case DrawOp::Kind::Fill:
            return op.Box;
        case DrawOp::Kind::Copy:
            if (op.From != nullptr && op.From != &target_ && op.Source.Left >= 0 && op.Source.Top >= 0 &&
                op.Source.Right <= op.From->Width() && op.Source.Bottom <= op.From->Height())
                return op.Box;
            return {};
        case DrawOp::Kind::Text: {
            // Glyphs reaching past the background box blend with what is there.
            if (!op.HasBack || text_ == nullptr) return {};
            const Int64 right = Int64{op.Dest.Left} + text_->TextWidth(op.Style, op.Size, op.Text);
            const Int64 bottom = Int64{op.Dest.Top} + text_->TextHeight(op.Style, op.Size);
            const Clip c = ClipTo(op.Box, op.Dest.Left, op.Dest.Top, right, bottom);
            if (c.Empty()) return {};
            return {static_cast<int>(c.Left), static_cast<int>(c.Top), static_cast<int>(c.Right),
                    static_cast<int>(c.Bottom)};
        }
        default:
            return {};
    }
}

void Canvas::ThinLine(Int64 x0, Int64 y0, Int64 x1, Int64 y1, std::uint32_t pixel) {
    const Int64 dx = x1 - x0;
    const Int64 dy = y1 - y0;
    if (dx == 0 && dy == 0) return;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    // Walk the major axis: step i covers major coordinate a0 + i * step and
    // the minor coordinate rounded from the exact line; i < n leaves out the
    // end point.
    const Int64 a0 = xMajor ? x0 : y0;
    const Int64 b0 = xMajor ? y0 : x0;
    const Int64 da = xMajor ? dx : dy;
    const Int64 db = xMajor ? dy : dx;
    const Int64 n = std::llabs(da);
    const Int64 step = da > 0 ? 1 : -1;
    const Rect bounds = Bounds();
    const Int64 minA = xMajor ? bounds.Left : bounds.Top;
    const Int64 limitA = xMajor ? bounds.Right : bounds.Bottom;
    const Int64 minB = xMajor ? bounds.Top : bounds.Left;
    const Int64 limitB = xMajor ? bounds.Bottom : bounds.Right;
    // The steps whose major coordinate lies in [minA, limitA).
    Int64 first = 0;
    Int64 last = n;  // exclusive
    if (step > 0) {
        first = std::max<Int64>(first, minA - a0);
        last = std::min<Int64>(last, limitA - a0);
    } else {
        first = std::max<Int64>(first, a0 - limitA + 1);
        last = std::min<Int64>(last, a0 - minA + 1);
    }
    for (Int64 i = first; i < last; ++i) {
        const Int64 a = a0 + i * step;
        const Int64 b = b0 + static_cast<Int64>(FloorDiv(Int128{2} * i * db + n, Int128{2} * n));
        if (b < minB || b >= limitB) continue;
        const int x = static_cast<int>(xMajor ? a : b);
        const int y = static_cast<int>(xMajor ? b : a);
        target_.SetPixel(x, y, pixel);
    }
}

void Canvas::WideLine(int x0, int y0, int x1, int y1, int width, std::uint32_t pixel) {
    // Pixel centres sit on integer coordinates; an even width moves the
    // segment half a pixel right and down, so a horizontal line of width 2
    // covers its own row and the one below.
    const double shift = (width % 2 == 0) ? 0.5 : 0.0;
    const double ax = x0 + shift, ay = y0 + shift;
    const double bx = x1 + shift, by = y1 + shift;
    const double r = width / 2.0 + 1e-9;
    const double dx = bx - ax, dy = by - ay;
    const double length = std::hypot(dx, dy);
    const double ux = length > 0 ? dx / length : 0.0;
    const double uy = length > 0 ? dy / length : 0.0;

    const Rect bounds = Bounds();
    const double H = target_.Height(), W = target_.Width();
    const double rowFirst = std::clamp(std::ceil(std::min(ay, by) - r), -1.0, H);
    const double rowLast = std::clamp(std::floor(std::max(ay, by) + r), -1.0, H);
    const int yBegin = std::max(bounds.Top, static_cast<int>(rowFirst));
    const int yEnd = std::min(bounds.Bottom - 1, static_cast<int>(rowLast));
    constexpr double Inf = std::numeric_limits<double>::infinity();

    // Solves lo <= a * t + b <= hi for t.
    auto solve = [&](double a, double b, double lo, double hi, double& tLo, double& tHi) {
        if (std::fabs(a) < 1e-12) {
            if (b >= lo && b <= hi) {
                tLo = -Inf;
                tHi = Inf;
            } else {
                tLo = Inf;
                tHi = -Inf;
            }
            return;
        }
        const double p = (lo - b) / a, q = (hi - b) / a;
        tLo = std::min(p, q);
        tHi = std::max(p, q);
    };

    for (int py = yBegin; py <= yEnd; ++py) {
        const double y = py;
        double lo = Inf, hi = -Inf;  // x interval of the capsule on this row
        for (const auto& [cx, cy] : {std::pair{ax, ay}, std::pair{bx, by}}) {
            const double ddy = y - cy;
            if (std::fabs(ddy) <= r) {
                const double s = std::sqrt(r * r - ddy * ddy);
                lo = std::min(lo, cx - s);
                hi = std::max(hi, cx + s);
            }
        }
        if (length > 0) {
            // Along the segment 0..length, across it -r..r; t = x - ax.
            double t1, t2, t3, t4;
            solve(ux, (y - ay) * uy, 0.0, length, t1, t2);
            solve(-uy, (y - ay) * ux, -r, r, t3, t4);
            const double tLo = std::max(t1, t3), tHi = std::min(t2, t4);
            if (tLo <= tHi) {
                lo = std::min(lo, ax + tLo);
                hi = std::max(hi, ax + tHi);
            }
        }
        if (lo > hi) continue;
        const double left = std::clamp(std::ceil(lo), -1.0, W);
        const double right = std::clamp(std::floor(hi), -1.0, W);
        const int xBegin = std::max(bounds.Left, static_cast<int>(left));
        const int xEnd = std::min(bounds.Right - 1, static_cast<int>(right));
        if (xBegin > xEnd) continue;
        FillPixels(target_.Row(py) + xBegin, static_cast<std::size_t>(xEnd + 1 - xBegin), pixel);
    }
}

void Canvas::TextOut(int x, int y, std::string_view utf8, int clipRight) {
    if (text_ == nullptr || utf8.empty() || clipRight <= x) return;
    const CanvasState& s = State();
    const auto brush = ColorToPixel(s.BrushColor);
    const auto ink = ColorToPixel(s.FontColor);
    if (!brush && !ink) return;
    DrawOp op{.kind = DrawOp::Kind::Text,
              .Dest = {x, y, clipRight, 0},
              .Pixel = ink.value_or(0),
              .Back = brush.value_or(0),
              .HasInk = ink.has_value(),
              .HasBack = brush.has_value(),
              .Style = s.FontStyle,
              .Size = s.FontSize};
    if (ops_ == nullptr) {
        DrawTextOp(x, y, utf8, op);
        return;
    }
    // The background box, and wherever the glyphs reach past it.
    Int64 left = std::numeric_limits<Int64>::max(), top = left;
    Int64 right = std::numeric_limits<Int64>::min(), bottom = right;
    auto add = [&](Int64 l, Int64 t, Int64 r, Int64 b) {
        left = std::min(left, l);
        top = std::min(top, t);
        right = std::max(right, r);
        bottom = std::max(bottom, b);
    };
    if (brush) {
        add(x, y, x + Int64{text_->TextWidth(s.FontStyle, s.FontSize, utf8)},
            y + Int64{text_->TextHeight(s.FontStyle, s.FontSize)});
    }
    if (ink) {
        const Rect inked = text_->InkBox(s.FontStyle, s.FontSize, utf8);
        if (inked.Right > inked.Left && inked.Bottom > inked.Top)
            add(Int64{x} + inked.Left, Int64{y} + inked.Top, Int64{x} + inked.Right, Int64{y} + inked.Bottom);
    }
    right = std::min<Int64>(right, clipRight);
    if (right <= left || bottom <= top) return;
    op.Text.assign(utf8);
    Record(std::move(op), left, top, right, bottom);
}

void Canvas::DrawTextOp(int x, int y, std::string_view utf8, const DrawOp& op) {
    if (text_ == nullptr || utf8.empty()) return;
    Rect bounds = Bounds();
    bounds.Right = std::min(bounds.Right, op.Dest.Right);
    if (bounds.Right <= bounds.Left || bounds.Bottom <= bounds.Top) return;
    if (op.HasBack) {
        const Int64 w = text_->TextWidth(op.Style, op.Size, utf8);
        const Int64 h = text_->TextHeight(op.Style, op.Size);
        FillBox(target_, ClipTo(bounds, x, y, x + w, y + h), op.Back);
    }
    if (!op.HasInk) return;
    if (bounds == Rect{0, 0, target_.Width(), target_.Height()}) {
        text_->DrawText(target_, x, y, op.Style, op.Size, op.Pixel, utf8);
        return;
    }
    // The renderer clips to its target only: it draws into a view of the
    // clip, moved by whole pixels, which places every glyph pixel where it
    // would have gone. (A text starting more than 2^31 pixels left of the
    // clip is moved right to fit an int; it could not reach the clip.)
    Bitmap view(target_.Row(bounds.Top) + bounds.Left, bounds.Right - bounds.Left, bounds.Bottom - bounds.Top,
                target_.Stride());
    text_->DrawText(view, ClampToInt(Int64{x} - bounds.Left), ClampToInt(Int64{y} - bounds.Top), op.Style, op.Size,
                    op.Pixel, utf8);
}

int Canvas::TextWidth(std::string_view utf8) {
    return text_ != nullptr ? text_->TextWidth(State().FontStyle, State().FontSize, utf8) : 0;
}

int Canvas::TextHeight(std::string_view) {
    return text_ != nullptr ? text_->TextHeight(State().FontStyle, State().FontSize) : 0;
}

}  // namespace tavones
