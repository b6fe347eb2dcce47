#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gfx/TextRenderer.h"
#include "saver/TimeOfDay.h"
#include "support/FakeClock.h"

namespace tavones::test {

struct FakeTimeOfDay final : TimeOfDaySource {
    TimeOfDay time{12, 0};
    int reads = 0;
    TimeOfDay Now() override {
        ++reads;
        return time;
    }
};

// Text drawn through a canvas, remembered instead of rasterised; every
// character is 6 pixels wide and a line 13 pixels high (19 at 14 points).
struct RecordingText final : TextRenderer {
    struct Item {
        int x, y;
        FontStyle style;
        int size;
        std::uint32_t pixel;
        std::string text;
    };
    std::vector<Item> items;

    int TextWidth(FontStyle, int, std::string_view utf8) override { return 6 * static_cast<int>(utf8.size()); }
    int TextHeight(FontStyle, int size) override { return size >= 14 ? 19 : 13; }
    void DrawText(Bitmap&, int x, int y, FontStyle style, int size, std::uint32_t pixel,
                  std::string_view utf8) override {
        items.push_back({x, y, style, size, pixel, std::string(utf8)});
    }
    const Item* Find(std::string_view text) const {
        for (const Item& i : items)
            if (i.text == text) return &i;
        return nullptr;
    }
    // Texts written at column x, top to bottom.
    std::vector<std::string> Column(int x) const {
        std::vector<std::string> out;
        for (const Item& i : items)
            if (i.x == x) out.push_back(i.text);
        return out;
    }
};

}  // namespace tavones::test
