// Fonts of character styles (see StyleFont.h).
#include "view/layout/StyleFont.h"

#include "view/layout/ViewUnits.h"

// Builds a device font description from a style's font record: the height is computed for the
// device, the width is left at 0, and the other attributes are carried over, with the numeric
// flags turned into booleans.
platform::FontDescription MakeStyleFont(const CLogFont& font, int pixelsPerInchY, float scale)
{
    platform::FontDescription description;
    // A height of 120 at 96 pixels per inch and scale 1 gives 16, stored as -16; 110 gives 14.67,
    // stored as -14.
    const float height = static_cast<float>(font.height) / 720.0f * static_cast<float>(pixelsPerInchY) * scale;
    description.height = -InchesToViewUnits(static_cast<double>(height), 1);
    description.width = 0;
    description.escapement = font.escapement;
    description.orientation = font.orientation;
    description.weight = font.weight;
    description.italic = font.italic != 0;
    description.underline = font.underline != 0;
    description.strikeOut = font.strikeOut != 0;
    description.charSet = font.charSet;
    description.outPrecision = font.outPrecision;
    description.clipPrecision = font.clipPrecision;
    description.quality = font.quality;
    description.pitchAndFamily = font.pitchAndFamily;
    description.faceName = font.faceName;
    return description;
}
