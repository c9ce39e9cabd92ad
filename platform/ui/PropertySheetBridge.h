// The toolkit side of a PropertySheet: its buttons' widgets and the making
// of a page's window inside the sheet's page area. Internal to the layer;
// tests press the sheet's buttons through it. Program code uses
// PropertySheet.h.
#pragma once

#include "platform/ui/WindowBridge.h"

class QWidget;

namespace platform {

class PropertyPage;
class PropertySheet;

// The widget of a sheet button by command id (OK, Cancel, Apply Now,
// Help); nullptr for other ids.
QWidget* buttonWidgetOf(const PropertySheet& sheet, int id);

class PropertySheetBridge {
public:
    static QWidget* buttonWidget(const PropertySheet& sheet, int id);
    // Makes the page's window (once) as a child of the sheet, shown inside
    // container, and starts the page.
    static bool createPage(PropertyPage& page, PropertySheet* sheet, QWidget* container);
};

} // namespace platform
