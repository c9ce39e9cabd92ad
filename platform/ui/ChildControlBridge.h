// The toolkit side of a ChildControl: how a concrete control (button, edit,
// list, label) hands its widget to the control it makes. Internal to the
// layer.
#pragma once

#include "platform/paint/Geometry.h"
#include "platform/ui/WindowBridge.h"

class QWidget;

namespace platform {

class ChildControl;

class ChildControlBridge {
public:
    // Adopts the widget as a child of parent at rect (client pixels of the
    // parent), with the control id.
    static void adopt(ChildControl& control, QWidget* widget, Window* parent, const Rect& rect, int id);
};

} // namespace platform
