// Frames of the answer controls (see FrameDrawing.h).

#include "interview/panel/FrameDrawing.h"

#include "platform/paint/DeviceContext.h"

using platform::Color;
using platform::Rect;

namespace {
constexpr Color DarkGrey{128, 128, 128};
constexpr Color LightGrey{192, 192, 192};
constexpr Color Red{255, 0, 0};
// The system's scroll-bar colour.
constexpr Color ScrollBarColor{192, 192, 192};
} // namespace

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
    dc.fillRect(Rect{rect.left, rect.top, rect.right, rect.top + 1}, topLeft);
    dc.fillRect(Rect{rect.left, rect.top, rect.left + 1, rect.bottom}, topLeft);
    dc.fillRect(Rect{rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottomRight);
    dc.fillRect(Rect{rect.right - 1, rect.top, rect.right, rect.bottom}, bottomRight);
}

void DrawSunkenPanel(platform::DeviceContext& dc, const Rect& rect, Color topLeft, Color bottomRight)
{
    dc.fillRect(rect, ScrollBarColor);
    DrawFrame(dc, rect, topLeft, bottomRight);
    DrawFrame(dc, Rect{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1}, topLeft, bottomRight);
}

void Draw3DFrameAround(platform::DeviceContext& dc, const Rect& control, bool verticalScrollBar, bool flagged)
{
    const Rect outer{control.left - 2, control.top - 2, control.right + 2, control.bottom + 2};
    const Rect inner{control.left - 1, control.top - 1, control.right + 1, control.bottom + 1};
    if (verticalScrollBar) {
        DrawFrame(dc, inner, flagged ? Red : DarkGrey, flagged ? Red : Color::white());
        return;
    }
    DrawFrame(dc, outer, flagged ? Red : DarkGrey, flagged ? Red : Color::white());
    DrawFrame(dc, inner, flagged ? Red : Color::black(), flagged ? Red : LightGrey);
}
