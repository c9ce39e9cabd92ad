// A layout's page on its device (see PageMetrics.h).
#include "view/layout/PageMetrics.h"

#include "view/layout/ViewUnits.h"

#include "model/CMeasurement.h"
#include "model/CPageMargins.h"

#include "platform/paint/DeviceContext.h"

#include <algorithm>

using platform::DeviceCapability;
using platform::DeviceContext;

// Fixes the page geometry of a layout for one device and gives a drawing context the coordinate
// mapping that goes with it. Compute does the arithmetic and fills the metrics; PrepareMapping
// sets up the context so that those numbers land where they were computed. Both branch on
// isPrinting, and on the screen both depend on the window extent, so the two calls need the same
// extent for the same context.
void PageMetrics::Compute(DeviceContext& dc, const CPageMargins& margins, platform::Size windowExtent)
{
    if (dc.isPrinting()) {
        unitsPerInchX = dc.deviceCapability(DeviceCapability::LogicalPixelsX);
        unitsPerInchY = dc.deviceCapability(DeviceCapability::LogicalPixelsY);
        fontScale = 1.0f;
    } else {
        // With the default extent, 720 / 8.5 = 84.7 is cut to 84, so pageWidth below is 84 x 8.5 =
        // 714, not 720.
        unitsPerInchX = InchesToViewUnits(windowExtent.width / 8.5, 1);
        unitsPerInchY = dc.deviceCapability(DeviceCapability::LogicalPixelsY);
        const int vertical = dc.deviceCapability(DeviceCapability::VerticalResolution);
        // A display 1536 pixels high gives 0.5. A reported height of 0 falls back to 1 instead of
        // dividing by zero.
        fontScale = vertical > 0 ? 768.0f / static_cast<float>(vertical) : 1.0f;
    }
    unitsPerInchX = std::max(1, unitsPerInchX);
    unitsPerInchY = std::max(1, unitsPerInchY);
    fontPixelsY = std::max(1, dc.deviceCapability(DeviceCapability::LogicalPixelsY));
    const int x = unitsPerInchX;
    const int y = unitsPerInchY;
    pageWidth = InchesToViewUnits(8.5, x);
    leftMargin = MeasurementToViewUnits(margins.left, x);
    // The cut comes after the subtraction: at 84 units and a 1.3 inch margin, 714 - 109.2 = 604.8
    // becomes 604, while cutting the margin first would give 605.
    rightEdge = InchesToViewUnits(pageWidth - static_cast<double>(x * margins.right.GetInches()), 1);
    topMargin = MeasurementToViewUnits(margins.top, y);
    bottomMargin = MeasurementToViewUnits(margins.bottom, y);
    // Margins that meet or cross keep a quarter inch of text between them.
    const int minimum = std::max(1, x / 4);
    // At 84 units the minimum is 21, so a left margin of 400 and a right edge of 390 move the edge
    // to 421. textWidth is taken afterwards and so stays positive.
    if (rightEdge - leftMargin < minimum)
        rightEdge = leftMargin + minimum;
    textWidth = rightEdge - leftMargin;
}

void PrepareMapping(DeviceContext& dc, platform::Size windowExtent)
{
    const platform::Size device{dc.deviceCapability(DeviceCapability::HorizontalResolution),
                                dc.deviceCapability(DeviceCapability::VerticalResolution)};
    dc.setMappingMode(platform::MappingMode::Anisotropic);
    if (dc.isPrinting()) {
        dc.setWindowExtent(device);
        // Equal window and viewport extents make the scale one to one; the origin puts the logical
        // point at the physical offset on the first printable pixel.
        dc.setWindowOrigin(platform::Point{dc.deviceCapability(DeviceCapability::PhysicalOffsetX),
                                           dc.deviceCapability(DeviceCapability::PhysicalOffsetY)});
    } else {
        dc.setWindowExtent(windowExtent);
    }
    dc.setViewportExtent(device);
}
