#include "saver/SceneDamage.h"

#include <algorithm>
#include <climits>

#include "gfx/TextRenderer.h"
#include "util/FindByte.h"

namespace tavones {

void SceneDamage::Reset(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    columns_ = (width_ + TileSize - 1) / TileSize;
    rows_ = (height_ + TileSize - 1) / TileSize;
    dirty_.Reset(width_, height_, TileSize);
    suspects_.Reset(width_, height_, TileSize);
    for (Frame& f : frames_) {
        f.Ops.clear();
        f.Start.clear();
        f.Entries.clear();
    }
    all_ = true;
}

std::vector<DrawOp>& SceneDamage::BeginFrame() {
    current_ ^= 1;
    frames_[current_].Ops.clear();
    return frames_[current_].Ops;
}

void SceneDamage::TileRange(const Rect& box, int& x0, int& y0, int& x1, int& y1) const {
    x0 = std::max(box.Left, 0) / TileSize;
    y0 = std::max(box.Top, 0) / TileSize;
    x1 = std::min((std::min(box.Right, width_) + TileSize - 1) / TileSize, columns_);
    y1 = std::min((std::min(box.Bottom, height_) + TileSize - 1) / TileSize, rows_);
}

void SceneDamage::Index(Frame& frame) {
    const auto tiles = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
    frame.Start.assign(tiles + 1, 0);
    int x0, y0, x1, y1;
    for (const DrawOp& op : frame.Ops) {
        TileRange(op.Box, x0, y0, x1, y1);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) ++frame.Start[static_cast<std::size_t>(y * columns_ + x) + 1];
    }
    for (std::size_t t = 0; t < tiles; ++t) frame.Start[t + 1] += frame.Start[t];
    frame.Entries.resize(frame.Start[tiles]);
    // Filled from each tile's end backwards, last operation first, so that
    // Start ends up where it began and each list is in drawing order.
    for (std::size_t i = frame.Ops.size(); i-- > 0;) {
        TileRange(frame.Ops[i].Box, x0, y0, x1, y1);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const auto t = static_cast<std::size_t>(y * columns_ + x);
                frame.Entries[--frame.Start[t + 1]] = static_cast<std::uint32_t>(i);
            }
        }
    }
    // Start[t + 1] now holds tile t's first entry; shift back by one tile.
    for (std::size_t t = 0; t < tiles; ++t) frame.Start[t] = frame.Start[t + 1];
    frame.Start[tiles] = static_cast<std::uint32_t>(frame.Entries.size());
}

namespace {

// Where and what an operation draws, for finding the last frame's operation
// at the same place; equal keys still need the operations compared.
std::uint64_t PlaceKey(const DrawOp& op) {
    auto word = [](int a, int b) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) | static_cast<std::uint32_t>(b);
    };
    std::uint64_t h = word(op.Box.Left, op.Box.Top) * 0x9E3779B97F4A7C15u;
    h ^= (word(op.Box.Right, op.Box.Bottom) + static_cast<std::uint64_t>(op.kind)) * 0xC2B2AE3D27D4EB4Fu;
    return h ^ (h >> 31);
}

}  // namespace

void SceneDamage::MatchOps() {
    const std::vector<DrawOp>& now = frames_[current_].Ops;
    const std::vector<DrawOp>& last = frames_[current_ ^ 1].Ops;
    match_.assign(now.size(), 0);
    std::size_t capacity = 16;
    while (capacity < 2 * last.size()) capacity *= 2;
    const std::size_t mask = capacity - 1;
    places_.assign(capacity, Place{});
    // The first operation at a place is the one found.
    for (std::size_t j = 0; j < last.size(); ++j) {
        const std::uint64_t key = PlaceKey(last[j]);
        for (std::size_t s = key & mask;; s = (s + 1) & mask) {
            if (places_[s].Op == 0) {
                places_[s] = {key, static_cast<std::uint32_t>(j + 1)};
                break;
            }
            if (places_[s].Key == key) break;
        }
    }
    std::size_t j = 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
        const DrawOp& op = now[i];
        if (j < last.size() && op == last[j]) {
            match_[i] = static_cast<std::uint32_t>(++j);
            continue;
        }
        const std::uint64_t key = PlaceKey(op);
        for (std::size_t s = key & mask; places_[s].Op != 0; s = (s + 1) & mask) {
            if (places_[s].Key != key) continue;
            const std::size_t k = places_[s].Op - 1;
            if (last[k] == op) match_[i] = static_cast<std::uint32_t>(k + 1);
            break;
        }
        // Unmatched, it most likely stands where the last frame's next one
        // stood (a number that changed, a creature that moved).
        j = match_[i] != 0 ? match_[i] : j + 1;
    }
}

void SceneDamage::MarkSuspects() {
    const std::vector<DrawOp>& now = frames_[current_].Ops;
    const std::vector<DrawOp>& last = frames_[current_ ^ 1].Ops;
    suspects_.Clear();
    paired_.assign(last.size(), 0);
    // Pairs are kept while they keep to the order of both lists; one that
    // goes back (an equal operation found out of order) counts as unpaired.
    std::uint32_t previous = 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (match_[i] > previous) {
            previous = match_[i];
            paired_[previous - 1] = 1;
        } else {
            suspects_.Mark(now[i].Box);
        }
    }
    for (std::size_t j = 0; j < last.size(); ++j)
        if (paired_[j] == 0) suspects_.Mark(last[j].Box);
}

Rect SceneDamage::ChangedBox(const DrawOp& now, const DrawOp& last) const {
    const Rect both = Union(now.Box, last.Box);
    // Texts of one font, ink and background at one place: their common
    // glyphs draw the same pixels in both frames, and so does the background
    // both boxes share.
    const bool sameTextPlace = text_ != nullptr && now.kind == DrawOp::Kind::Text && last.kind == DrawOp::Kind::Text &&
                               now.Dest.Left == last.Dest.Left && now.Dest.Top == last.Dest.Top &&
                               now.Dest.Right == last.Dest.Right && now.Style == last.Style && now.Size == last.Size &&
                               now.HasInk == last.HasInk && now.HasBack == last.HasBack &&
                               (!now.HasInk || now.Pixel == last.Pixel) && (!now.HasBack || now.Back == last.Back);
    if (!sameTextPlace) return both;
    long long left = LLONG_MAX, top = LLONG_MAX, right = LLONG_MIN, bottom = LLONG_MIN;
    auto add = [&](long long l, long long t, long long r, long long b) {
        if (r <= l || b <= t) return;
        left = std::min(left, l);
        top = std::min(top, t);
        right = std::max(right, r);
        bottom = std::max(bottom, b);
    };
    const long long x = now.Dest.Left, y = now.Dest.Top;
    if (now.HasInk) {
        const Rect d = text_->DifferenceBox(now.Style, now.Size, now.Text, last.Text);
        add(x + d.Left, y + d.Top, x + d.Right, y + d.Bottom);
    }
    if (now.HasBack) {
        // Where one background box reaches past the other.
        const long long a = text_->TextWidth(now.Style, now.Size, now.Text);
        const long long b = text_->TextWidth(last.Style, last.Size, last.Text);
        add(x + std::min(a, b), y, x + std::max(a, b), y + text_->TextHeight(now.Style, now.Size));
    }
    if (right <= left || bottom <= top) return {};
    auto within = [](long long v, int low, int high) {
        return static_cast<int>(std::clamp(v, static_cast<long long>(low), static_cast<long long>(high)));
    };
    return {within(left, both.Left, both.Right), within(top, both.Top, both.Bottom),
            within(right, both.Left, both.Right), within(bottom, both.Top, both.Bottom)};
}

Rect SceneDamage::TileRect(int column, int row) const {
    return {column * TileSize, row * TileSize, std::min((column + 1) * TileSize, width_),
            std::min((row + 1) * TileSize, height_)};
}

Rect SceneDamage::TileChange(int tile, const Rect& whole) {
    const Frame& now = frames_[current_];
    const Frame& last = frames_[current_ ^ 1];
    const auto t = static_cast<std::size_t>(tile);
    Rect changed{};
    bool any = false;
    auto add = [&changed, &any](const Rect& box) {
        changed = any ? Union(changed, box) : box;
        any = true;
    };
    const std::uint32_t n = now.Start[t + 1] - now.Start[t];
    if (n != last.Start[t + 1] - last.Start[t]) {
        // Outside every box of both lists the tile is background in both.
        for (std::uint32_t k = now.Start[t]; k < now.Start[t + 1]; ++k) add(now.Ops[now.Entries[k]].Box);
        for (std::uint32_t k = last.Start[t]; k < last.Start[t + 1]; ++k) add(last.Ops[last.Entries[k]].Box);
    } else {
        // Lists of one length: a pixel outside the boxes of the operations
        // that differ meets the same operations in the same order in both.
        for (std::uint32_t k = 0; k < n; ++k) {
            const std::uint32_t i = now.Entries[now.Start[t] + k], j = last.Entries[last.Start[t] + k];
            if (match_[i] == j + 1) continue;
            if (changedFor_[i] != j + 1) {
                changedBoxes_[i] = ChangedBox(now.Ops[i], last.Ops[j]);
                changedFor_[i] = j + 1;
            }
            const Rect& box = changedBoxes_[i];
            if (box.Right > box.Left && box.Bottom > box.Top) add(box);
        }
    }
    if (!any) return {};
    return {std::max(changed.Left, whole.Left), std::max(changed.Top, whole.Top), std::min(changed.Right, whole.Right),
            std::min(changed.Bottom, whole.Bottom)};
}

const std::vector<Rect>& SceneDamage::FinishFrame() {
    Frame& now = frames_[current_];
    Index(now);
    rects_.clear();
    const Frame& last = frames_[current_ ^ 1];
    allDirty_ = all_ || last.Start.size() != now.Start.size();
    all_ = false;
    if (allDirty_) {
        if (width_ > 0 && height_ > 0) rects_.push_back({0, 0, width_, height_});
        return rects_;
    }
    dirty_.Clear();
    parts_.clear();
    MatchOps();
    changedFor_.assign(now.Ops.size(), 0);
    changedBoxes_.resize(now.Ops.size());
    MarkSuspects();
    // A suspect tile holds an operation in one frame at least.
    const std::vector<std::uint8_t>& suspects = suspects_.Marks();
    const std::uint8_t* const marks = suspects.data();
    const std::uint8_t* const end = marks + suspects.size();
    for (const std::uint8_t* p = FindByte(marks, end, 1); p != end; p = FindByte(p + 1, end, 1)) {
        const int t = static_cast<int>(p - marks);
        const int column = t % columns_, row = t / columns_;
        const Rect whole = TileRect(column, row);
        const Rect r = TileChange(t, whole);
        if (r.Right <= r.Left || r.Bottom <= r.Top) continue;
        if (r == whole) {
            dirty_.MarkTile(column, row);
        } else if (!parts_.empty() && parts_.back().Top == r.Top && parts_.back().Bottom == r.Bottom &&
                   parts_.back().Right == r.Left) {
            // The part of the tile to the left, reaching this one's edge.
            parts_.back().Right = r.Right;
        } else {
            parts_.push_back(r);
        }
    }
    dirty_.Merge(rects_);
    rects_.insert(rects_.end(), parts_.begin(), parts_.end());
    return rects_;
}

void SceneDamage::OpsMeeting(const Rect& rect, std::vector<std::uint32_t>& out) {
    out.clear();
    const Frame& now = frames_[current_];
    if (now.Start.empty()) return;
    if (seen_.size() < now.Ops.size()) seen_.resize(now.Ops.size(), 0);
    if (++query_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        query_ = 1;
    }
    int x0, y0, x1, y1;
    TileRange(rect, x0, y0, x1, y1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const auto t = static_cast<std::size_t>(y * columns_ + x);
            for (std::uint32_t k = now.Start[t]; k < now.Start[t + 1]; ++k) {
                const std::uint32_t i = now.Entries[k];
                if (seen_[i] == query_) continue;
                seen_[i] = query_;
                out.push_back(i);
            }
        }
    }
    std::sort(out.begin(), out.end());
}

std::span<const std::uint32_t> SceneDamage::TileOps(int column, int row) const {
    const Frame& now = frames_[current_];
    const auto t =
        static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_ || t + 1 >= now.Start.size()) return {};
    return {now.Entries.data() + now.Start[t], now.Start[t + 1] - now.Start[t]};
}

bool SceneDamage::Occupancy(std::vector<std::uint8_t>& out) const {
    const Frame& now = frames_[current_];
    const auto tiles = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
    out.clear();
    if (now.Start.size() != tiles + 1) return false;
    out.resize(tiles);
    for (std::size_t t = 0; t < tiles; ++t) out[t] = now.Start[t + 1] > now.Start[t] ? 1 : 0;
    return true;
}

}  // namespace tavones
