// The notice shown after an older data file was converted: a modal dialog
// with fixed texts (template 198), centred on its owner.
#pragma once

#include "platform/ui/Dialog.h"

class CConversionDoneDlg : public platform::Dialog {
public:
    explicit CConversionDoneDlg(platform::Window* parent = nullptr);
};
