// The toolkit side of a ToolBar: the widgets of its entries. Internal to
// the layer; tests press and measure the buttons through it. Program code
// uses ToolBar.h.
#pragma once

#include "platform/ui/WindowBridge.h"

class QWidget;

namespace platform {

class ToolBar;

// The widget of the entry at index (a button or a separator); nullptr
// outside the entries.
QWidget* buttonWidgetOf(const ToolBar& bar, int index);

class ToolBarBridge {
public:
    static QWidget* buttonWidget(const ToolBar& bar, int index);
};

} // namespace platform
