#include "options/win32/PicturePainter.h"

#include <cstdint>
#include <vector>

#include "pictures/ImageList.h"

namespace tavones {
namespace {

constexpr int Size = ImageList::PictureSize;
constexpr std::uint32_t White = 0xFFFFFFFFu;

COLORREF ToColorRef(std::uint32_t pixel) {
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

}  // namespace

PicturePainter::PicturePainter(const ImageList& pictures) : pictures_(pictures) { cell_.Resize(Size, Size); }

void PicturePainter::Draw(HDC dc, const RECT& dest, int index, bool transparent) {
    if (cell_.Empty()) return;
    Bitmap& pixels = cell_.Pixels();
    pixels.Fill(White);
    pictures_.Draw(pixels, 0, 0, index);
    const int width = dest.right - dest.left;
    const int height = dest.bottom - dest.top;
    if (transparent) {
        ::GdiTransparentBlt(dc, dest.left, dest.top, width, height, cell_.Dc(), 0, 0, Size, Size,
                            ToColorRef(pixels.Pixel(0, Size - 1)));
        return;
    }
    // Nearest pixel keeps the pictures crisp.
    const int oldMode = ::SetStretchBltMode(dc, COLORONCOLOR);
    ::StretchBlt(dc, dest.left, dest.top, width, height, cell_.Dc(), 0, 0, Size, Size, SRCCOPY);
    ::SetStretchBltMode(dc, oldMode);
}

HIMAGELIST PicturePainter::MakeImageList(std::span<const int> pictures) const {
    HIMAGELIST list = ::ImageList_Create(Size, Size, ILC_COLOR32 | ILC_MASK, static_cast<int>(pictures.size()), 0);
    if (list == nullptr) return nullptr;
    const BITMAPINFO info = TopDown32(Size, Size);
    for (const int index : pictures) {
        const XpmImage* picture = pictures_.Picture(index);
        void* bits = nullptr;
        const HBITMAP color = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        // The mask: one bit a pixel, rows padded to 16 bits, set where the
        // picture is transparent.
        std::vector<std::uint16_t> maskRows(Size, 0);
        if (color != nullptr && bits != nullptr) {
            auto* out = static_cast<std::uint32_t*>(bits);
            for (int y = 0; y < Size; ++y) {
                std::uint16_t row = 0;
                for (int x = 0; x < Size; ++x) {
                    const bool masked = picture == nullptr || picture->Masked(x, y);
                    // Masked pixels are fully transparent and black, as image
                    // lists expect of 32-bit pictures with alpha.
                    out[y * Size + x] = masked ? 0u : (picture->Image.Pixel(x, y) | 0xFF000000u);
                    if (masked) row = static_cast<std::uint16_t>(row | (0x8000u >> x));
                }
                // Bytes of the mask row are most significant first.
                maskRows[static_cast<std::size_t>(y)] = static_cast<std::uint16_t>((row >> 8) | ((row & 0xFF) << 8));
            }
        }
        const HBITMAP mask = ::CreateBitmap(Size, Size, 1, 1, maskRows.data());
        ::ImageList_Add(list, color, mask);
        if (mask != nullptr) ::DeleteObject(mask);
        if (color != nullptr) ::DeleteObject(color);
    }
    return list;
}

}  // namespace tavones
