// The owner-drawn popup of a popup menu object: one item per menu item,
// each drawn as its picture, placed beside the menu's anchor. Choosing an
// item sends the popup's command (256) to the screen window, which runs the
// item recorded in the menu anchor record.
#pragma once

#include "platform/paint/Geometry.h"

namespace platform {
class DeviceContext;
}

namespace shell {

class CMMMenu;

class CBitmapMenu {
public:
    explicit CBitmapMenu(CMMMenu* owner) : m_owner(owner) {}

    // Builds the popup, places it and tracks it until it closes.
    void Popup();

    // The item's size: its picture's, a width above 14 less the 14 pixels
    // that the menu adds to every item.
    platform::Size MeasureItem(int index) const;
    // Draws the item's picture into rect; a selected item writes the menu
    // anchor record and gets a black frame.
    void DrawItem(platform::DeviceContext& dc, int index, const platform::Rect& rect, bool selected) const;

    struct Placement {
        int x = 0;
        int y = 0;
        bool rightAligned = false;
    };
    // Where the popup opens, all in screen pixels: beside the anchor when
    // the menu would cover it (right-aligned at the anchor's left edge when
    // the anchor lies nearer the screen's right side), else below-left
    // aligned at the anchor's left edge; its top at the menu's top.
    static Placement Place(const platform::Rect& menu, const platform::Rect& anchor, platform::Size screen);

private:
    CMMMenu* m_owner;
};

} // namespace shell
