/*
 * Renders the contact sheet into one Bitmap with two bands. The upper band shows each picture
 * enlarged over a checker, with its index and subject below it. The lower band, on black, shows
 * each picture composed as the scene composes it and copied into a smaller cell. Every size is
 * derived from the constants below and the picture count. WriteContactSheet only renders the sheet
 * and passes it to the PngWriter.
 */
#include "pictures/PictureContactSheet.h"

#include <string>

#include "gfx/Canvas.h"
#include "gfx/PngWriter.h"
#include "pictures/ImageList.h"
#include "pictures/PictureHelpers.h"
#include "pictures/PictureTable.h"

namespace tavones {
namespace {

constexpr int Margin = 12;
constexpr int Columns = 10;
constexpr int Zoom = 5;
constexpr int Big = ImageList::PictureSize * Zoom;  // 80
constexpr int CellWidth = 120;
// The 44 pixels under the picture hold the index line at Big + 3 and the subject line at Big + 17.
constexpr int CellHeight = Big + 44;
constexpr int SceneZoom = 2;
constexpr int Small = ImageList::PictureSize * SceneZoom;  // 32, a scene cell
constexpr int SmallCellWidth = 40;
constexpr int SmallCellHeight = Small + 20;
constexpr int HeadingHeight = 30;

constexpr TColor PageGrey = 0x909090;

// Rounds up: 65 pictures in 10 columns need 7 rows.
int RowsFor(int count, int columns) { return (count + columns - 1) / columns; }

void Heading(Canvas& canvas, int y, const char* text) {
    canvas.SetBrushColor(clNone);
    canvas.SetFontColor(clBlack);
    canvas.SetFontStyle(FontStyle::Bold);
    canvas.SetFontSize(10);
    canvas.TextOut(Margin, y + 6, text);
}

// Picture `index` at Zoom over a checker, one square per picture pixel.
void DrawEnlarged(Canvas& canvas, const ImageList& pictures, int index, int left, int top) {
    // Drawn onto a fresh checker, so the pixels that Draw skips through the mask keep the checker
    // squares and show where the picture is transparent.
    Bitmap picture(ImageList::PictureSize, ImageList::PictureSize);
    const auto light = 0xFF000000u | 0xB8B8B8u;
    const auto dark = 0xFF000000u | 0xA0A0A0u;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) picture.SetPixel(x, y, ((x + y) % 2) ? dark : light);
    pictures.Draw(picture, 0, 0, index);
    // The 16 by 16 source is stretched onto an 80 by 80 cell, so each picture pixel becomes a 5 by
    // 5 square.
    canvas.CopyRect({left, top, left + Big, top + Big}, picture, {0, 0, picture.Width(), picture.Height()});
}

}  // namespace

Bitmap RenderContactSheet(const ImageList& pictures, TextRenderer& text) {
    const int count = pictures.Count();
    // With the constants above: 1200 / 40 = 30 scene columns and a 1224-pixel width. For 65
    // pictures, firstHeight = 30 + 7 * 124 = 898 and secondHeight = 30 + 3 * 52 + 12 = 198, so the
    // sheet is 12 + 898 + 198 = 1108 pixels high.
    const int sceneColumns = (Columns * CellWidth) / SmallCellWidth;
    const int width = 2 * Margin + Columns * CellWidth;
    const int firstHeight = HeadingHeight + RowsFor(count, Columns) * CellHeight;
    const int secondHeight = HeadingHeight + RowsFor(count, sceneColumns) * SmallCellHeight + Margin;
    Bitmap sheet(width, Margin + firstHeight + secondHeight);
    Canvas canvas(sheet, &text);
    canvas.SetBrushColor(PageGrey);
    canvas.FillRect({0, 0, sheet.Width(), sheet.Height()});

    int y = Margin;
    Heading(canvas, y, "Pictures at 5x; the checker shows the transparent pixels");
    y += HeadingHeight;
    canvas.SetFontSize(8);
    for (int i = 0; i < count; ++i) {
        const int left = Margin + (i % Columns) * CellWidth;
        const int top = y + (i / Columns) * CellHeight;
        DrawEnlarged(canvas, pictures, i, left, top);
        canvas.SetFontColor(clBlack);
        canvas.SetFontStyle(FontStyle::Bold);
        canvas.TextOut(left, top + Big + 3, std::to_string(i));
        canvas.SetFontStyle(FontStyle::Regular);
        canvas.TextOut(left, top + Big + 17, PictureSubject(i));
    }
    y += RowsFor(count, Columns) * CellHeight;

    // As in the scene: composed over black, stretched to a 32-pixel cell.
    canvas.SetBrushColor(clBlack);
    // Blackens everything from the second heading down to the bottom of the sheet, over the grey
    // page fill.
    canvas.FillRect({0, y, sheet.Width(), sheet.Height()});
    canvas.SetBrushColor(clNone);
    canvas.SetFontColor(clSilver);
    canvas.SetFontStyle(FontStyle::Bold);
    canvas.SetFontSize(10);
    canvas.TextOut(Margin, y + 6, "As the scene shows them: composed over black, 2x");
    y += HeadingHeight;
    canvas.SetFontStyle(FontStyle::Regular);
    canvas.SetFontSize(8);
    // One bitmap is reused for every picture; each ComposePicture call overwrites it whole.
    Bitmap composed;
    for (int i = 0; i < count; ++i) {
        const int left = Margin + (i % sceneColumns) * SmallCellWidth;
        const int top = y + (i / sceneColumns) * SmallCellHeight;
        ComposePicture(pictures, clBlack, i, composed);
        // Stretches the 16 by 16 composition onto a 32 by 32 cell.
        canvas.CopyRect({left, top, left + Small, top + Small}, composed, {0, 0, 16, 16});
        canvas.TextOut(left, top + Small + 2, std::to_string(i));
    }
    return sheet;
}

bool WriteContactSheet(const ImageList& pictures, TextRenderer& text, PngWriter& png, const std::string& path,
                       std::string* error) {
    return png.WritePng(RenderContactSheet(pictures, text), path, error);
}

}  // namespace tavones
