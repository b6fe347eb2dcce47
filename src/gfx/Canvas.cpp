#include "gfx/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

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

Clip ClipTo(const Bitmap& bitmap, Int64 left, Int64 top, Int64 right, Int64 bottom) {
    return {std::max<Int64>(left, 0), std::max<Int64>(top, 0), std::min<Int64>(right, bitmap.Width()),
            std::min<Int64>(bottom, bitmap.Height())};
}

void FillBox(Bitmap& target, const Clip& c, std::uint32_t pixel) {
    if (c.Empty()) return;
    for (Int64 y = c.Top; y < c.Bottom; ++y) {
        std::uint32_t* row = target.Row(static_cast<int>(y));
        std::fill(row + c.Left, row + c.Right, pixel);
    }
}

constexpr std::uint32_t RgbMask = 0x00FFFFFFu;

// Copies a w x h block of `source` at (sx, sy) to (dx, dy) of `target`, both
// clipped; with `keyed`, pixels whose colour equals `key` are left out.
// Rows are walked so that an overlapping copy within one bitmap reads every
// pixel before it is overwritten.
void CopyBlock(Bitmap& target, Int64 dx, Int64 dy, const Bitmap& source, Int64 sx, Int64 sy, Int64 w, Int64 h,
               bool keyed, std::uint32_t key) {
    const Int64 ox = sx - dx;
    const Int64 oy = sy - dy;
    const Int64 left = std::max({Int64{0}, dx, -ox});
    const Int64 right = std::min({Int64{target.Width()}, dx + w, Int64{source.Width()} - ox});
    const Int64 top = std::max({Int64{0}, dy, -oy});
    const Int64 bottom = std::min({Int64{target.Height()}, dy + h, Int64{source.Height()} - oy});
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

}  // namespace

void Canvas::FillRect(const Rect& rect) {
    if (const auto pixel = ColorToPixel(State().BrushColor)) {
        FillBox(target_, ClipTo(target_, rect.Left, rect.Top, rect.Right, rect.Bottom), *pixel);
    }
}

void Canvas::CopyRect(const Rect& dest, const Bitmap& source, const Rect& sourceRect) {
    const Int64 dw = Int64{dest.Right} - dest.Left;
    const Int64 dh = Int64{dest.Bottom} - dest.Top;
    const Int64 sw = Int64{sourceRect.Right} - sourceRect.Left;
    const Int64 sh = Int64{sourceRect.Bottom} - sourceRect.Top;
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0 || source.Empty()) return;
    if (dw == sw && dh == sh) {
        CopyBlock(target_, dest.Left, dest.Top, source, sourceRect.Left, sourceRect.Top, dw, dh, false, 0);
        return;
    }
    if (&source == &target_) {
        // Stretching within one bitmap: read from a snapshot.
        Bitmap snapshot(source.Width(), source.Height());
        CopyBlock(snapshot, 0, 0, source, 0, 0, source.Width(), source.Height(), false, 0);
        CopyRect(dest, snapshot, sourceRect);
        return;
    }
    const Clip c = ClipTo(target_, dest.Left, dest.Top, dest.Right, dest.Bottom);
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
            std::uint32_t* out = target_.Row(static_cast<int>(y));
            for (Int64 x = x0; x < x1; ++x) {
                const int sx = columns[static_cast<std::size_t>(x - x0)];
                if (sx >= 0) out[x] = in[sx];
            }
        }
    }
}

void Canvas::CopyAt(int x, int y, const Bitmap& source, const Rect& sourceRect) {
    const Int64 w = Int64{sourceRect.Right} - sourceRect.Left;
    const Int64 h = Int64{sourceRect.Bottom} - sourceRect.Top;
    if (w <= 0 || h <= 0) return;
    CopyBlock(target_, x, y, source, sourceRect.Left, sourceRect.Top, w, h, false, 0);
}

void Canvas::Draw(int x, int y, const Bitmap& source) {
    if (source.Empty()) return;
    const bool keyed = source.Transparent();
    const std::uint32_t key = keyed ? (source.Pixel(0, source.Height() - 1) & RgbMask) : 0;
    CopyBlock(target_, x, y, source, 0, 0, source.Width(), source.Height(), keyed, key);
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
    if (State().PenWidth <= 1) {
        ThinLine(x0, y0, x, y, *pixel);
    } else {
        WideLine(x0, y0, x, y, State().PenWidth, *pixel);
    }
}

void Canvas::Line(int x0, int y0, int x1, int y1) {
    MoveTo(x0, y0);
    LineTo(x1, y1);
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
    const Int64 limitA = xMajor ? target_.Width() : target_.Height();
    const Int64 limitB = xMajor ? target_.Height() : target_.Width();
    // The steps whose major coordinate lies in [0, limitA).
    Int64 first = 0;
    Int64 last = n;  // exclusive
    if (step > 0) {
        first = std::max<Int64>(first, -a0);
        last = std::min<Int64>(last, limitA - a0);
    } else {
        first = std::max<Int64>(first, a0 - limitA + 1);
        last = std::min<Int64>(last, a0 + 1);
    }
    for (Int64 i = first; i < last; ++i) {
        const Int64 a = a0 + i * step;
        const Int64 b = b0 + static_cast<Int64>(FloorDiv(Int128{2} * i * db + n, Int128{2} * n));
        if (b < 0 || b >= limitB) continue;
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

    const double H = target_.Height(), W = target_.Width();
    const double rowFirst = std::clamp(std::ceil(std::min(ay, by) - r), -1.0, H);
    const double rowLast = std::clamp(std::floor(std::max(ay, by) + r), -1.0, H);
    const int yBegin = std::max(0, static_cast<int>(rowFirst));
    const int yEnd = std::min(target_.Height() - 1, static_cast<int>(rowLast));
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
        const int xBegin = std::max(0, static_cast<int>(left));
        const int xEnd = std::min(target_.Width() - 1, static_cast<int>(right));
        if (xBegin > xEnd) continue;
        std::fill(target_.Row(py) + xBegin, target_.Row(py) + xEnd + 1, pixel);
    }
}

void Canvas::TextOut(int x, int y, std::string_view utf8) {
    if (text_ == nullptr || utf8.empty()) return;
    const CanvasState& s = State();
    if (const auto brush = ColorToPixel(s.BrushColor)) {
        const Int64 w = text_->TextWidth(s.FontStyle, s.FontSize, utf8);
        const Int64 h = text_->TextHeight(s.FontStyle, s.FontSize);
        FillBox(target_, ClipTo(target_, x, y, x + w, y + h), *brush);
    }
    if (const auto ink = ColorToPixel(s.FontColor)) {
        text_->DrawText(target_, x, y, s.FontStyle, s.FontSize, *ink, utf8);
    }
}

int Canvas::TextWidth(std::string_view utf8) {
    return text_ != nullptr ? text_->TextWidth(State().FontStyle, State().FontSize, utf8) : 0;
}

int Canvas::TextHeight(std::string_view) {
    return text_ != nullptr ? text_->TextHeight(State().FontStyle, State().FontSize) : 0;
}

}  // namespace tavones
