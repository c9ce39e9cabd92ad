// Frames of the answer controls (see FrameDrawing.h).

#include "interview/panel/FrameDrawing.h"

#include "platform/paint/Bitmap.h"
#include "platform/paint/DeviceContext.h"
#include "platform/paint/FontDescription.h"

#include <memory>

using platform::Color;
using platform::Rect;

namespace {
// Builds frames, panels and shadows out of filled rectangles, whose right and bottom edges are
// exclusive. DrawFrame is the base: DrawSunkenPanel and Draw3DFrameAround nest two of them one
// pixel apart. AlignedBitmapRect does the placing for DrawBitmapAligned. The routines keep no
// state of their own and work straight on the context they are given.
constexpr Color DarkGrey{128, 128, 128};
constexpr Color LightGrey{192, 192, 192};
constexpr Color Red{255, 0, 0};
// The system's scroll-bar colour.
constexpr Color ScrollBarColor{192, 192, 192};
} // namespace

// Takes the ends in either order and leaves out the far end: (10,5) to (20,5) fills columns 10 to
// 19 of row 5. It suits only horizontal and vertical lines, since a slanted pair fills its whole
// bounding box.
void DrawLine(platform::DeviceContext& dc, int x1, int y1, int x2, int y2, Color color)
{
    dc.fillRect(Rect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + (x1 == x2 ? 1 : 0),
                     std::max(y1, y2) + (y1 == y2 ? 1 : 0)},
                color);
}

void DrawFrame(platform::DeviceContext& dc, const Rect& rect, Color topLeft, Color bottomRight)
{
    if (rect.isEmpty())
        return;
    // The bottom and right edges are painted last, so the top-right and bottom-left corners take
    // the second colour.
    dc.fillRect(Rect{rect.left, rect.top, rect.right, rect.top + 1}, topLeft);
    dc.fillRect(Rect{rect.left, rect.top, rect.left + 1, rect.bottom}, topLeft);
    dc.fillRect(Rect{rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottomRight);
    dc.fillRect(Rect{rect.right - 1, rect.top, rect.right, rect.bottom}, bottomRight);
}

void DrawSunkenPanel(platform::DeviceContext& dc, const Rect& rect, Color topLeft, Color bottomRight)
{
    // The fill goes first, or it would wipe out both frames.
    dc.fillRect(rect, ScrollBarColor);
    DrawFrame(dc, rect, topLeft, bottomRight);
    DrawFrame(dc, Rect{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1}, topLeft, bottomRight);
}

void Draw3DFrameAround(platform::DeviceContext& dc, const Rect& control, bool verticalScrollBar, bool flagged)
{
    // Both rectangles lie outside the control: one from 10 to 50 gets an inner frame from 9 to 51
    // and an outer one from 8 to 52. DrawFrame paints inside its rectangle, so no pixel of the
    // control is touched. With a vertical scroll bar only the inner one is drawn.
    const Rect outer{control.left - 2, control.top - 2, control.right + 2, control.bottom + 2};
    const Rect inner{control.left - 1, control.top - 1, control.right + 1, control.bottom + 1};
    if (verticalScrollBar) {
        DrawFrame(dc, inner, flagged ? Red : DarkGrey, flagged ? Red : Color::white());
        return;
    }
    DrawFrame(dc, outer, flagged ? Red : DarkGrey, flagged ? Red : Color::white());
    DrawFrame(dc, inner, flagged ? Red : Color::black(), flagged ? Red : LightGrey);
}

void FillClipBox(platform::DeviceContext& dc, Color color)
{
    dc.fillRect(dc.clipBox(), color);
}

void DrawTopLeftEdges(platform::DeviceContext& dc, const Rect& rect, Color color)
{
    dc.fillRect(Rect{rect.left, rect.top, rect.right, rect.top + 1}, color);
    dc.fillRect(Rect{rect.left, rect.top, rect.left + 1, rect.bottom}, color);
}

void DrawBottomRightEdges(platform::DeviceContext& dc, const Rect& rect, Color color)
{
    dc.fillRect(Rect{rect.left, rect.bottom - 1, rect.right, rect.bottom}, color);
    dc.fillRect(Rect{rect.right - 1, rect.top, rect.right, rect.bottom}, color);
}

void DrawDropShadow(platform::DeviceContext& dc, const Rect& rect, int width, int depth, bool slanted)
{
    if (!slanted) {
        // The bottom strip takes in the corner and the right strip stops at the rectangle's
        // bottom, so the two never overlap.
        dc.fillRect(Rect{rect.left + depth, rect.bottom, rect.right + width, rect.bottom + depth}, DarkGrey);
        dc.fillRect(Rect{rect.right, rect.top + depth, rect.right + width, rect.bottom}, DarkGrey);
        return;
    }
    // Each row down starts and ends one pixel further right; with depth 3 the rows begin at left +
    // 1, + 2 and + 3. The columns below step down in the same way.
    for (int i = 0; i < depth; ++i)
        dc.fillRect(Rect{rect.left + i + 1, rect.bottom + i, rect.right + i + 1, rect.bottom + i + 1}, DarkGrey);
    for (int i = 0; i < width; ++i)
        dc.fillRect(Rect{rect.right + i, rect.top + i + 1, rect.right + i + 1, rect.bottom + i + 1}, DarkGrey);
}

void DrawTabShape(platform::DeviceContext& dc, const Rect& rect, Color color)
{
    // The tip reaches in by half the height: a 100 by 20 rectangle at the origin turns at (90,0),
    // (100,10) and (90,19). The pen stays set on the context afterwards.
    const int point = rect.height() / 2;
    const int middle = rect.top + point;
    dc.setPen(platform::PenStyle::Solid, 1, color);
    dc.moveTo(rect.left, rect.top);
    dc.lineTo(rect.right - point, rect.top);
    dc.lineTo(rect.right, middle);
    dc.lineTo(rect.right - point, rect.bottom - 1);
    dc.lineTo(rect.left, rect.bottom - 1);
    dc.lineTo(rect.left, rect.top);
}

Rect AlignedBitmapRect(platform::Size bitmap, const Rect& rect, unsigned flags)
{
    // Stretch only ever fits a bitmap that is too large in either direction, and then takes the
    // whole rectangle without keeping proportions. A smaller one stays its own size at the top
    // left, whatever the other flags say.
    if ((flags & BitmapAlign::Stretch) && (bitmap.width > rect.width() || bitmap.height > rect.height()))
        return rect;
    if (flags & BitmapAlign::Stretch)
        return Rect::fromPositionAndSize(rect.left, rect.top, bitmap.width, bitmap.height);
    // Left and top are the defaults and their flags are not tested; Right wins over
    // HorizontalCenter and Bottom over VerticalCenter. A bitmap wider than the rectangle is
    // centred with a negative offset: 140 in 100 starts 20 left of it.
    int x = rect.left;
    int y = rect.top;
    if (flags & BitmapAlign::Right)
        x = rect.right - bitmap.width;
    else if (flags & BitmapAlign::HorizontalCenter)
        x = rect.left + (rect.width() - bitmap.width) / 2;
    if (flags & BitmapAlign::Bottom)
        y = rect.bottom - bitmap.height;
    else if (flags & BitmapAlign::VerticalCenter)
        y = rect.top + (rect.height() - bitmap.height) / 2;
    return Rect::fromPositionAndSize(x, y, bitmap.width, bitmap.height);
}

void DrawBitmapAligned(const platform::Bitmap& bitmap, platform::DeviceContext& dc, const Rect& rect, unsigned flags)
{
    if (bitmap.isNull())
        return;
    dc.drawBitmap(AlignedBitmapRect(bitmap.size(), rect, flags), bitmap,
                  Rect::fromPositionAndSize(0, 0, bitmap.width(), bitmap.height()));
}

// Gives 0 when there is no display context, so callers must not divide by it unchecked.
int SystemLineHeight(int kind)
{
    std::unique_ptr<platform::DeviceContext> dc = platform::DeviceContext::createForDisplay();
    if (!dc)
        return 0;
    platform::FontDescription system;
    system.faceName = "MS Sans Serif";
    system.height = 16;
    dc->selectFont(system);
    const int height = dc->textMetrics().height - dc->textMetrics().internalLeading;
    // Multiplies before dividing to lose less to whole numbers: 13 gives 65 / 4 = 16.
    return kind == 2 ? height * 5 / 4 : height;
}
