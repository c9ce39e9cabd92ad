// The "Print" page of the preferences (dialog 159): signing instructions
// (1077), letterhead (1076), initials area (1075) and DRAFT (1056).
#pragma once

#include "platform/ui/PropertyPage.h"

class CPrefsPrint : public platform::PropertyPage {
public:
    CPrefsPrint();
    bool onInitDialog() override;
};
