// The worksheet's fonts (see WorksheetFonts.h).

#include "interview/worksheet/WorksheetFonts.h"

#include "platform/paint/DeviceContext.h"

#include <cmath>

namespace WorksheetFonts {

namespace {

// number * numerator / denominator, rounded half away from zero.
int mulDiv(int number, int numerator, int denominator)
{
    // Both callers pass 72, the points in an inch, so this guards other uses.
    if (denominator == 0)
        return 0;
    // The product is formed as a double, so it cannot overflow an int before the division.
    return static_cast<int>(std::lround(static_cast<double>(number) * numerator / denominator));
}

platform::FontDescription courier(int height)
{
    platform::FontDescription font;
    font.height = height;
    font.weight = platform::FontWeight::Normal;
    font.outPrecision = 4; // TrueType
    font.pitchAndFamily = platform::FontPitch::Fixed;
    font.faceName = "Courier";
    return font;
}

int pixelsPerInchDown(const platform::DeviceContext& dc)
{
    return dc.deviceCapability(platform::DeviceCapability::LogicalPixelsY);
}

} // namespace

// A negative height asks for the character height without internal leading. At 300 pixels per
// inch, 9 * 300 / 72 = 37.5 gives -38.
platform::FontDescription Body(const platform::DeviceContext& dc)
{
    return courier(-mulDiv(9, pixelsPerInchDown(dc), 72));
}

// At 300 pixels per inch, 29 for 7 points becomes -31; subtracting 2 makes the font larger because
// the height is negative.
platform::FontDescription Footer(const platform::DeviceContext& dc)
{
    return courier(-mulDiv(7, pixelsPerInchDown(dc), 72) - 2);
}

} // namespace WorksheetFonts
