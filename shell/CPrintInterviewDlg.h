// The notice shown before printing the blank interview worksheet (two buttons; the caller acts on IDOK only): a modal dialog
// with fixed texts (template 183), centred on its owner.
#pragma once

#include "platform/ui/Dialog.h"

class CPrintInterviewDlg : public platform::Dialog {
public:
    explicit CPrintInterviewDlg(platform::Window* parent = nullptr);
};
