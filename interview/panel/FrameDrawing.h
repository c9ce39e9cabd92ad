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
