// The drawing helpers of the screen objects: a bevel along the inside of a
// rectangle, a loaded picture stretched into a rectangle, and a frame drawn
// with a pen of some width.
#pragma once

#include "platform/paint/Color.h"
#include "platform/paint/Geometry.h"
#include "shell/screens/DibInfo.h"

namespace platform {
class DeviceContext;
}

namespace shell {

void DrawBevel(platform::DeviceContext& dc, const platform::Rect& rect, int width, platform::Color topLeft,
               platform::Color bottomRight);
// With no source rectangle the picture's top-left part of the destination's
// size is drawn; with one, that part (its bottom kept where the
// destination's bottom falls) is stretched into the destination.
void DrawDib(platform::DeviceContext& dc, const DibInfo& picture, const platform::Rect& destination,
             const platform::Rect* source);
void DrawFrameRect(platform::DeviceContext& dc, int left, int top, int right, int bottom, int penWidth,
                   platform::Color colour);

} // namespace shell
