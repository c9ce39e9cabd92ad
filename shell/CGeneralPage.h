// The "General" page of the preferences (dialog 147): Auto Correct (1071),
// Auto scroll (1056) and 16 colours only (1072).
#pragma once

#include "platform/ui/PropertyPage.h"

class CGeneralPage : public platform::PropertyPage {
public:
    CGeneralPage();
    bool onInitDialog() override;
};
