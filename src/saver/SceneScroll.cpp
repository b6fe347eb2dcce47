/*
 * Turns the scroll settings into two source-to-destination copies per direction that together show
 * the scene shifted with wrap-around. Reset makes both directions unshifted. Advance runs on every
 * ScrollDelay-th iteration and derives each enabled direction's offset from its stored position
 * and step. It then rebuilds that direction's pairs and moves the position on inside the options.
 */
#include "saver/SceneScroll.h"

#include "store/SaverOptions.h"

namespace tavones {
namespace {

// The offset after `position` steps of `step` pixels. In 64 bits: a
// position only grows until the offset passes the scene's size, but it is a
// settings field and the product may not fit.
long long Offset(int position, int step) { return static_cast<long long>(position < 0 ? 0 : position) * step; }

}  // namespace

void SceneScroll::Reset(const Rect& sceneRect) {
    // The second pairs are empty: the first alone shows the scene.
    Horizontal = {ScrollPair{sceneRect, sceneRect}, ScrollPair{}};
    Vertical = Horizontal;
}

void SceneScroll::Advance(tSaverOptions& options, std::int64_t iteration, int width, int height) {
    // A delay below 1 counts as 1, so every iteration advances and the modulo never divides by
    // zero.
    const int delay = options.ScrollDelay < 1 ? 1 : options.ScrollDelay;
    if (iteration % delay != 0) return;
    const int W = width;
    const int H = height;

    if (options.VertScroll) {
        const int step = options.VertScrollStep > 0 ? options.VertScrollStep : 0;
        if (step == 0) options.VertScrollPos = 0;
        long long o = Offset(options.VertScrollPos, step);
        if (options.VertScrollDirUp) {
            // Scrolling up wraps once the offset passes the height. With H = 100 and step 30,
            // position 4 gives 120, so offset and position restart at 0, and the increment below
            // makes the position 1.
            if (o > H) {
                o = 0;
                options.VertScrollPos = 0;
            }
            // After the wrap check the offset lies in 0..H, so it fits in an int.
            const int off = static_cast<int>(o);
            // Pair 0 moves rows off..H to the top, and pair 1 fills the bottom off rows with the
            // scene's first rows; at offset 0 pair 1 is empty.
            Vertical[0] = {{0, 0, W, H - off}, {0, off, W, H}};
            Vertical[1] = {{0, H - off, W, H}, {0, 0, W, off}};
        } else {
            long long b = H - o;
            // Scrolling down clamps an overshoot to offset H, not 0. Then pair 0 covers the whole
            // unshifted scene, pair 1 is empty, and the position restarts.
            if (b < 0) {
                b = 0;
                o = H;
                options.VertScrollPos = 0;
            }
            const int off = static_cast<int>(o);
            const int rest = static_cast<int>(b);
            Vertical[0] = {{0, 0, W, off}, {0, rest, W, H}};
            Vertical[1] = {{0, off, W, H}, {0, 0, W, rest}};
        }
        if (step > 0) ++options.VertScrollPos;
    }

    if (options.HorizScroll) {
        const int step = options.HorizScrollStep > 0 ? options.HorizScrollStep : 0;
        if (step == 0) options.HorizScrollPos = 0;
        long long o = Offset(options.HorizScrollPos, step);
        if (options.HorizScrollDirLeft) {
            if (o > W) {
                o = 0;
                options.HorizScrollPos = 0;
            }
            const int off = static_cast<int>(o);
            Horizontal[0] = {{0, 0, W - off, H}, {off, 0, W, H}};
            Horizontal[1] = {{W - off, 0, W, H}, {0, 0, off, H}};
        } else {
            long long b = W - o;
            if (b < 0) {
                b = 0;
                o = W;
                options.HorizScrollPos = 0;
            }
            const int off = static_cast<int>(o);
            const int rest = static_cast<int>(b);
            Horizontal[0] = {{0, 0, off, H}, {rest, 0, W, H}};
            Horizontal[1] = {{off, 0, W, H}, {0, 0, rest, H}};
        }
        if (step > 0) ++options.HorizScrollPos;
    }
}

}  // namespace tavones
