// The toolkit side of a Dialog: the widgets of its template's controls, by
// control id. Internal to the layer; tests reach a control's widget through
// it to drive the toolkit directly. Program code uses Dialog.h.
#pragma once

#include "platform/ui/WindowBridge.h"

class QWidget;

namespace platform {

class Dialog;

// The widget of a control of the dialog's template; nullptr when the dialog
// has no control of that id (or no window yet).
QWidget* controlWidgetOf(const Dialog& dialog, int id);

class DialogBridge {
public:
    static QWidget* controlWidget(const Dialog& dialog, int id);
};

} // namespace platform
