// The screen objects' drawing helpers (see ScreenDrawing.h).

#include "shell/screens/ScreenDrawing.h"

#include "platform/paint/DeviceContext.h"

namespace shell {

void DrawBevel(platform::DeviceContext& dc, const platform::Rect& rect, int width, platform::Color topLeft,
               platform::Color bottomRight)
{
    dc.saveState();
    dc.setPen(platform::PenStyle::Solid, 1, bottomRight);
    for (int i = 0; i < width; ++i) {
        dc.moveTo(rect.left + i, rect.bottom - i - 1);
        dc.lineTo(rect.right - i - 1, rect.bottom - i - 1);
        dc.lineTo(rect.right - i - 1, rect.top + i - 1);
    }
    dc.setPen(platform::PenStyle::Solid, 1, topLeft);
    for (int i = 0; i < width; ++i) {
        dc.moveTo(rect.right - i - 2, rect.top + i);
        dc.lineTo(rect.left + i, rect.top + i);
        dc.lineTo(rect.left + i, rect.bottom - i - 1);
    }
    dc.restoreState();
}

void DrawDib(platform::DeviceContext& dc, const DibInfo& picture, const platform::Rect& destination,
             const platform::Rect* source)
{
    if (!picture.dib || picture.dib->picture.isNull())
        return;
    // The rows of a packed bitmap run bottom-up: the source's bottom row is
    // counted from the picture's bottom, as the destination's height places
    // it.
    const int destinationHeight = destination.height();
    platform::Rect from;
    if (!source) {
        from = platform::Rect::fromPositionAndSize(0, 0, destination.width(), destinationHeight);
    } else {
        const int top = source->top + destinationHeight - source->height();
        from = platform::Rect::fromPositionAndSize(source->left, top, source->width(), source->height());
    }
    if (from.isEmpty() || destination.isEmpty())
        return;
    dc.drawBitmap(destination, picture.dib->picture, from);
}

void DrawFrameRect(platform::DeviceContext& dc, int left, int top, int right, int bottom, int penWidth,
                   platform::Color colour)
{
    dc.saveState();
    dc.setPen(platform::PenStyle::Solid, penWidth, colour);
    dc.moveTo(left, top);
    dc.lineTo(right - penWidth, top);
    dc.lineTo(right - penWidth, bottom - penWidth);
    dc.lineTo(left, bottom - penWidth);
    dc.lineTo(left, top);
    dc.restoreState();
}

} // namespace shell
