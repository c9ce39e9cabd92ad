// The grey embossed look of a disabled control: text, an icon or a bitmap
// drawn in the button-highlight colour one pixel right and down and in the
// button-shadow colour in place, and a greyed copy of a bitmap. Drawing
// that cannot make its bitmap or device context draws nothing.
#pragma once

#include "platform/paint/Bitmap.h"
#include "platform/paint/Geometry.h"

#include <string>

namespace platform {
class DeviceContext;
}

enum class EmbossedKind { Text = 0, Icon = 1, Bitmap = 2 };

void DrawEmbossedText(platform::DeviceContext& dc, const std::string& text, const platform::Rect& rect,
                      unsigned format);
// A 32 x 32 picture at (x, y), clipped to the limits.
void DrawEmbossedIcon(platform::DeviceContext& dc, int x, int y, const platform::Bitmap& icon, int right, int bottom);
void DrawEmbossed(platform::DeviceContext& dc, const std::string& text, const platform::Bitmap* picture,
                  const platform::Rect& rect, unsigned format, EmbossedKind kind);
// A copy of the bitmap greyed: its top-left pixel's colour counts as the
// background; an empty bitmap for an empty one.
platform::Bitmap MakeGrayedBitmap(const platform::Bitmap& bitmap);
