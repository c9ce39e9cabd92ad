// The frames of the answer controls and the panel's sunken help area: the
// grey (or red) 3-D frame around a control, drawn on its parent, a
// one-pixel two-colour frame, a sunken filled panel and a line. Drawing
// routines over a device context; the parent paints them in its own paint
// (a toolkit child cannot be drawn over from outside its paint), so the
// control's frame lies in the two pixels around its rectangle.
#pragma once

#include "platform/paint/Color.h"
#include "platform/paint/Geometry.h"

namespace platform {
class Bitmap;
}

namespace platform {
class DeviceContext;
}

// A one-pixel frame inside rect: left and top in the first colour, right
// and bottom in the second.
void DrawFrame(platform::DeviceContext& dc, const platform::Rect& rect, platform::Color topLeft,
               platform::Color bottomRight);
// rect filled with the scroll-bar colour and a two-pixel frame.
void DrawSunkenPanel(platform::DeviceContext& dc, const platform::Rect& rect, platform::Color topLeft,
                     platform::Color bottomRight);
void DrawLine(platform::DeviceContext& dc, int x1, int y1, int x2, int y2, platform::Color color);
// The sunken frame around a control's rectangle (parent coordinates): grey
// and white, black and light grey; every line red when flagged. A control
// with a vertical scroll bar gets the one outer frame and a light-grey line
// along its bottom.
void Draw3DFrameAround(platform::DeviceContext& dc, const platform::Rect& control, bool verticalScrollBar,
                       bool flagged);

// Offered beside the frames; nothing in the program calls them.
void FillClipBox(platform::DeviceContext& dc, platform::Color color);
void DrawTopLeftEdges(platform::DeviceContext& dc, const platform::Rect& rect, platform::Color color);
void DrawBottomRightEdges(platform::DeviceContext& dc, const platform::Rect& rect, platform::Color color);
// A shadow of the width and depth below and right of a rectangle; as a
// diagonal band when slanted.
void DrawDropShadow(platform::DeviceContext& dc, const platform::Rect& rect, int width, int depth, bool slanted);
// The outline of the rectangle with its right end a point.
void DrawTabShape(platform::DeviceContext& dc, const platform::Rect& rect, platform::Color color);
namespace BitmapAlign {
inline constexpr unsigned Top = 0x1, Left = 0x2, Bottom = 0x4, Right = 0x8, VerticalCenter = 0x10,
                          HorizontalCenter = 0x20, Stretch = 0x40;
}
// Where DrawBitmapAligned puts a bitmap of that size in the rectangle.
platform::Rect AlignedBitmapRect(platform::Size bitmap, const platform::Rect& rect, unsigned flags);
void DrawBitmapAligned(const platform::Bitmap& bitmap, platform::DeviceContext& dc, const platform::Rect& rect,
                       unsigned flags);
// The screen font's character height, times 5/4 for kind 2.
int SystemLineHeight(int kind);
