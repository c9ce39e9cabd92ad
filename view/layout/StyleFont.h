// The font a character style is drawn with on one device: the style's font
// description with its height (tenths of a point) turned into the device's
// logical units, lfHeight = -trunc(height / 720 x pixels per inch x scale),
// computed in single precision. The view's fonts and those of each
// repetition of a repeating section are made this one way.
#pragma once

#include "model/CcsiCharStyle.h"
#include "platform/paint/FontDescription.h"

platform::FontDescription MakeStyleFont(const CLogFont& font, int pixelsPerInchY, float scale);
