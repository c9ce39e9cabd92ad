// Embossed drawing (see EmbossedDrawing.h).

#include "interview/panel/EmbossedDrawing.h"

#include "platform/paint/DeviceContext.h"

namespace {
// Draws pictures and text in two layers, a highlight one pixel right and down and then a shadow in
// place, so that they look pressed into a grey face. DrawEmbossedText and DrawEmbossedIcon pass
// through DrawEmbossed, while MakeGrayedBitmap lays the same two layers into a new bitmap. The
// shadow must come second, as it has to cover the highlight where they overlap.
constexpr platform::Color Highlight{255, 255, 255};
constexpr platform::Color Shadow{128, 128, 128};
constexpr platform::Color Face{192, 192, 192};

// Paints the colour where the picture differs from its background.
void paintMask(platform::DeviceContext& dc, const platform::Bitmap& picture, int x, int y, platform::Color colour,
               int right, int bottom)
{
    // Reads a pixel at once, so the picture must not be null; both callers test that first. Pixels
    // of the face colour are skipped as well as the background. The right and bottom limits are
    // exclusive.
    const platform::Color background = picture.pixel(0, 0);
    for (int py = 0; py < picture.height(); ++py)
        for (int px = 0; px < picture.width(); ++px)
            if (x + px < right && y + py < bottom && !(picture.pixel(px, py) == background)
                && !(picture.pixel(px, py) == Face))
                dc.fillRect(platform::Rect::fromPositionAndSize(x + px, y + py, 1, 1), colour);
}
} // namespace

void DrawEmbossed(platform::DeviceContext& dc, const std::string& text, const platform::Bitmap* picture,
                  const platform::Rect& rect, unsigned format, EmbossedKind kind)
{
    if (kind == EmbossedKind::Text) {
        dc.setBackgroundMode(platform::BackgroundMode::Transparent);
        platform::Rect shifted = rect.translated(1, 1);
        dc.setTextColor(Highlight);
        dc.drawText(text, shifted, format);
        platform::Rect place = rect;
        dc.setTextColor(Shadow);
        dc.drawText(text, place, format);
        return;
    }
    if (!picture || picture->isNull())
        return;
    // The limits move with the offset: a rectangle from 10 to 42 takes shadow in columns 10 to 41
    // and highlight in 11 to 42.
    paintMask(dc, *picture, rect.left + 1, rect.top + 1, Highlight, rect.right + 1, rect.bottom + 1);
    paintMask(dc, *picture, rect.left, rect.top, Shadow, rect.right, rect.bottom);
}

void DrawEmbossedText(platform::DeviceContext& dc, const std::string& text, const platform::Rect& rect, unsigned format)
{
    DrawEmbossed(dc, text, nullptr, rect, format, EmbossedKind::Text);
}

void DrawEmbossedIcon(platform::DeviceContext& dc, int x, int y, const platform::Bitmap& icon, int right, int bottom)
{
    DrawEmbossed(dc, std::string(), &icon, platform::Rect{x, y, std::min(x + 32, right), std::min(y + 32, bottom)}, 0,
                 EmbossedKind::Icon);
}

platform::Bitmap MakeGrayedBitmap(const platform::Bitmap& bitmap)
{
    if (bitmap.isNull())
        return platform::Bitmap();
    platform::Bitmap grey(bitmap.width(), bitmap.height(), Face);
    std::unique_ptr<platform::DeviceContext> dc = platform::DeviceContext::createForBitmap(grey);
    if (!dc)
        return platform::Bitmap();
    // The copy is no larger than the source, so the highlight's last row and column are cut off
    // here.
    paintMask(*dc, bitmap, 1, 1, Highlight, bitmap.width(), bitmap.height());
    paintMask(*dc, bitmap, 0, 0, Shadow, bitmap.width(), bitmap.height());
    // The context draws into grey, so it is released before the bitmap is handed out.
    dc.reset();
    return grey;
}
