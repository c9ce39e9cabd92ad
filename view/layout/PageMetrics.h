// The page of one layout on its device: units per inch across and down,
// the text area's margins and edges, the page width, and what the fonts
// are made with (the device's pixels per inch down and the scale of every
// font height). A layout for the screen and one for a printer each have
// their own.
//
// Units: on the screen, 720 logical units across the display's full width
// (84 to the inch) and the display's pixels per inch down, fonts scaled by
// 768 over the display's height so that a point keeps its size on any
// display; on a printer, device pixels measured from the paper's top-left
// corner at the printer's own pixels per inch, fonts unscaled, so that
// margins, indents and tab stops land on paper where the template puts
// them. Every conversion truncates toward zero.
#pragma once

#include "platform/paint/Geometry.h"

struct CPageMargins;

namespace platform {
class DeviceContext;
}

struct PageMetrics {
    // The logical window the screen maps onto its full width and height.
    static constexpr platform::Size ScreenWindowExtent{720, 720};

    int unitsPerInchX = 0;
    int unitsPerInchY = 0;
    int leftMargin = 0;
    int topMargin = 0;
    int rightEdge = 0;
    int bottomMargin = 0;
    int pageWidth = 0;
    int textWidth = 0;
    float fontScale = 1.0f;
    int fontPixelsY = 96;

    // From the template's margins, for the device the context draws on.
    void Compute(platform::DeviceContext& dc, const CPageMargins& margins,
                 platform::Size windowExtent = ScreenWindowExtent);
};

// The mapping of a context as the view sets it: on the screen the window
// extent over the device's size; on a printer one logical unit per device
// pixel with the origin at the paper's corner.
void PrepareMapping(platform::DeviceContext& dc, platform::Size windowExtent = PageMetrics::ScreenWindowExtent);
