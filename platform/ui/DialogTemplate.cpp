// Dialog-unit conversion with the pinned base units of the dialog font.

#include "platform/ui/DialogTemplate.h"

#include <algorithm>

namespace platform {

const DialogControlTemplate* DialogTemplate::findControl(int controlId) const
{
    for (const DialogControlTemplate& control : controls)
        if (control.id == controlId)
            return &control;
    return nullptr;
}

DialogBaseUnits dialogBaseUnits(const std::string& fontFace, int pointSize)
{
    // 8-point "MS Sans Serif" at 96 pixels per inch: an average character 6
    // pixels wide and 13 high. Other sizes scale from it.
    int size = std::clamp(pointSize, 1, 72);
    (void)fontFace;
    return DialogBaseUnits{std::max(1, (6 * size + 4) / 8), std::max(1, (13 * size + 4) / 8)};
}

Rect dialogUnitsToPixels(const Rect& units, DialogBaseUnits base)
{
    return Rect{units.left * base.x / 4, units.top * base.y / 8, units.right * base.x / 4, units.bottom * base.y / 8};
}

Size dialogUnitsToPixels(Size units, DialogBaseUnits base)
{
    return Size{units.width * base.x / 4, units.height * base.y / 8};
}

} // namespace platform
