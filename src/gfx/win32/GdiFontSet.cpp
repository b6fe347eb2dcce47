#include "gfx/win32/GdiFontSet.h"

#include <windows.h>
#undef DrawText  // the A/W macro would rename our method

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/FontError.h"
#include "gfx/FontPixels.h"
#include "gfx/win32/DibSection.h"
#include "gfx/win32/FallbackFaces.h"
#include "gfx/win32/ShapedLine.h"
#include "gfx/win32/WideText.h"

namespace tavones {
namespace {

// Drawn texts kept before the cache starts afresh: the panel's changing
// numbers would otherwise grow it for ever.
constexpr std::size_t MaxCachedTexts = 2048;

// Windows' sans face: digits about 6 pixels wide at 8 points, as the
// panel's columns are laid out for (Wine gives the system's Liberation Sans
// for it).
const wchar_t* const PanelFace = L"Arial";

struct Metrics {
    int Height = 0;
    int Overhang = 0;  // how far glyphs may reach past the advance box
};

// A text as GDI drew it: grey coverage, 0..255 per pixel.
struct Coverage {
    int Width = 0;
    int Height = 0;
    int Left = 0;  // offset of column 0 from the text's origin
    std::vector<std::uint8_t> Alpha;
};

// Control characters draw nothing; everything else GDI shows as it can.
std::wstring Printable(std::string_view utf8) {
    std::wstring wide = WideFromUtf8(utf8);
    std::erase_if(wide, [](wchar_t c) { return c < 0x20 || c == 0x7F; });
    return wide;
}

}  // namespace

struct GdiFontSet::Impl {
    HDC Dc = nullptr;
    std::wstring Face;
    std::string FaceUtf8;
    std::map<std::pair<FontStyle, int>, HFONT> Fonts;
    std::map<std::pair<FontStyle, int>, Metrics> FontMetrics;
    std::map<std::tuple<FontStyle, int, std::wstring>, Coverage> Drawn;
    // Texts in other scripts or faces: the fonts of their lines and their
    // widths.
    FallbackFaces Fallback;
    std::map<std::tuple<std::wstring, FontStyle, int>, ShapingFont> ShapingFonts;
    std::map<std::tuple<FontStyle, int, std::wstring>, int> ShapedWidths;

    ~Impl() {
        if (Dc != nullptr) ::SelectObject(Dc, ::GetStockObject(SYSTEM_FONT));
        for (auto& entry : Fonts) ::DeleteObject(entry.second);
        for (auto& entry : ShapingFonts) {
            ::ScriptFreeCache(&entry.second.Cache);
            ::DeleteObject(entry.second.Font);
        }
        if (Dc != nullptr) ::DeleteDC(Dc);
    }

    HFONT MakeFont(const std::wstring& face, FontStyle style, int pixels) const {
        return ::CreateFontW(-pixels, 0, 0, 0, style == FontStyle::Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                             DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                             DEFAULT_PITCH | FF_SWISS, face.c_str());
    }

    // Whether GDI's glyph-by-glyph drawing would show `text` wrongly: a
    // script that needs shaping or ordering, or characters the face lacks.
    // The selected font is the text's.
    bool NeedsShaping(const std::wstring& text) const {
        if (std::all_of(text.begin(), text.end(), [](wchar_t c) { return c < 0x80; })) return false;
        const int length = static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX));
        if (::ScriptIsComplex(text.c_str(), length, SIC_COMPLEX) == S_OK) return true;
        std::vector<WORD> glyphs(text.size());
        if (::GetGlyphIndicesW(Dc, text.c_str(), length, glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR)
            return false;
        return std::find(glyphs.begin(), glyphs.end(), WORD{0xFFFF}) != glyphs.end();
    }

    // The line of `text` through Uniscribe, in this style and size.
    ShapedLine Shape(FontStyle style, int pixels, const std::wstring& text) {
        const FontOfFace fontOf = [&](const std::wstring* face) -> ShapingFont& {
            const std::wstring& name = face != nullptr ? *face : Face;
            auto found = ShapingFonts.find({name, style, pixels});
            if (found == ShapingFonts.end()) {
                ShapingFont font;
                font.Font = MakeFont(name, style, pixels);
                const HGDIOBJ old = ::SelectObject(Dc, font.Font);
                TEXTMETRICW metrics{};
                ::GetTextMetricsW(Dc, &metrics);
                font.Ascent = metrics.tmAscent;
                ::SelectObject(Dc, old);
                found = ShapingFonts.emplace(std::make_tuple(name, style, pixels), font).first;
            }
            return found->second;
        };
        return ShapedLine(Dc, text, fontOf, Fallback);
    }

    // Selects the font of this style and pixel size into the DC.
    const Metrics& Select(FontStyle style, int pixels) {
        const auto key = std::make_pair(style, pixels);
        auto found = Fonts.find(key);
        if (found == Fonts.end()) {
            HFONT font = MakeFont(Face, style, pixels);
            if (font == nullptr) throw FontError("GDI cannot make the font " + FaceUtf8);
            found = Fonts.emplace(key, font).first;
        }
        ::SelectObject(Dc, found->second);
        auto metrics = FontMetrics.find(key);
        if (metrics == FontMetrics.end()) {
            TEXTMETRICW text{};
            ::GetTextMetricsW(Dc, &text);
            metrics = FontMetrics.emplace(key, Metrics{text.tmHeight, text.tmOverhang + text.tmHeight / 2}).first;
        }
        return metrics->second;
    }

    // The advance width of `text` in the selected font of this style and size.
    int Width(FontStyle style, int pixels, const std::wstring& text) {
        if (text.empty() || text.size() > INT_MAX) return 0;
        if (NeedsShaping(text)) {
            auto key = std::make_tuple(style, pixels, text);
            auto found = ShapedWidths.find(key);
            if (found == ShapedWidths.end()) {
                if (ShapedWidths.size() >= MaxCachedTexts) ShapedWidths.clear();
                const ShapedLine line = Shape(style, pixels, text);
                Select(style, pixels);
                if (line.Ok()) found = ShapedWidths.emplace(std::move(key), line.Width()).first;
            }
            if (found != ShapedWidths.end()) return found->second;
        }
        SIZE size{};
        if (!::GetTextExtentPoint32W(Dc, text.c_str(), static_cast<int>(text.size()), &size)) return 0;
        return size.cx;
    }

    const Coverage& Draw(FontStyle style, int pixels, const std::wstring& text) {
        auto key = std::make_tuple(style, pixels, text);
        if (auto found = Drawn.find(key); found != Drawn.end()) return found->second;
        if (Drawn.size() >= MaxCachedTexts) Drawn.clear();

        const Metrics& metrics = Select(style, pixels);
        const bool shaped = NeedsShaping(text);
        Coverage coverage;
        coverage.Left = -metrics.Overhang;
        coverage.Width = Width(style, pixels, text) + 2 * metrics.Overhang;
        coverage.Height = metrics.Height;
        if (coverage.Width > 0 && coverage.Height > 0) {
            const BITMAPINFO info = TopDown32(coverage.Width, coverage.Height);
            void* bits = nullptr;
            HBITMAP dib = ::CreateDIBSection(Dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
            if (dib != nullptr && bits != nullptr) {
                HGDIOBJ old = ::SelectObject(Dc, dib);
                ::SetBkMode(Dc, TRANSPARENT);
                ::SetTextColor(Dc, RGB(255, 255, 255));
                std::optional<ShapedLine> line;
                if (shaped) line.emplace(Shape(style, pixels, text));
                Select(style, pixels);
                if (line && line->Ok()) {
                    line->Draw(Dc, metrics.Overhang, 0);
                } else {
                    ::TextOutW(Dc, metrics.Overhang, 0, text.c_str(), static_cast<int>(text.size()));
                }
                ::GdiFlush();
                const auto* pixels32 = static_cast<const std::uint32_t*>(bits);
                coverage.Alpha.resize(static_cast<std::size_t>(coverage.Width) * coverage.Height);
                for (std::size_t i = 0; i < coverage.Alpha.size(); ++i) {
                    // Grey anti-aliasing gives equal channels; take the green one.
                    coverage.Alpha[i] = static_cast<std::uint8_t>(pixels32[i] >> 8);
                }
                ::SelectObject(Dc, old);
            }
            if (dib != nullptr) ::DeleteObject(dib);
        }
        return Drawn.emplace(std::move(key), std::move(coverage)).first->second;
    }
};

GdiFontSet::GdiFontSet() : impl_(std::make_unique<Impl>()) {
    impl_->Dc = ::CreateCompatibleDC(nullptr);
    if (impl_->Dc == nullptr) throw FontError("GDI cannot make a drawing context");
    impl_->Face = PanelFace;
    impl_->Select(FontStyle::Regular, FontPixels(8));
    wchar_t given[LF_FACESIZE] = {};
    ::GetTextFaceW(impl_->Dc, LF_FACESIZE, given);
    impl_->FaceUtf8 = Utf8FromWide(given);
}

GdiFontSet::~GdiFontSet() = default;

const std::string& GdiFontSet::FaceName() const { return impl_->FaceUtf8; }

int GdiFontSet::TextWidth(FontStyle style, int size, std::string_view utf8) {
    impl_->Select(style, FontPixels(size));
    return impl_->Width(style, FontPixels(size), Printable(utf8));
}

int GdiFontSet::TextHeight(FontStyle style, int size) { return impl_->Select(style, FontPixels(size)).Height; }

void GdiFontSet::DrawText(Bitmap& target, int x, int y, FontStyle style, int size, std::uint32_t pixel,
                          std::string_view utf8) {
    const std::wstring text = Printable(utf8);
    if (text.empty()) return;
    const Coverage& coverage = impl_->Draw(style, FontPixels(size), text);
    const long long left = static_cast<long long>(x) + coverage.Left;
    for (int row = 0; row < coverage.Height; ++row) {
        const long long ty = static_cast<long long>(y) + row;
        if (ty < 0 || ty >= target.Height()) continue;
        std::uint32_t* out = target.Row(static_cast<int>(ty));
        for (int column = 0; column < coverage.Width; ++column) {
            const long long tx = left + column;
            if (tx < 0 || tx >= target.Width()) continue;
            const unsigned a = coverage.Alpha[static_cast<std::size_t>(row) * coverage.Width + column];
            if (a == 0) continue;
            const std::uint32_t below = out[tx];
            std::uint32_t blended = 0xFF000000u;
            for (int shift = 0; shift <= 16; shift += 8) {
                const unsigned over = (pixel >> shift) & 0xFF;
                const unsigned under = (below >> shift) & 0xFF;
                blended |= ((over * a + under * (255 - a) + 127) / 255) << shift;
            }
            out[tx] = blended;
        }
    }
}

std::wstring DialogFaceName() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) &&
        metrics.lfMessageFont.lfFaceName[0] != L'\0')
        return metrics.lfMessageFont.lfFaceName;
    return L"MS Shell Dlg 2";
}

}  // namespace tavones
