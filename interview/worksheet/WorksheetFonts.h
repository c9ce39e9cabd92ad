// The worksheet's two fixed-pitch fonts, sized for the device they print
// on: the body in 9-point "Courier", the footer two device units taller
// than a 7-point character height.
#pragma once

#include "platform/paint/FontDescription.h"

namespace platform {
class DeviceContext;
}

namespace WorksheetFonts {

platform::FontDescription Body(const platform::DeviceContext& dc);
platform::FontDescription Footer(const platform::DeviceContext& dc);

} // namespace WorksheetFonts
