// The notice shown before going back from the editor to the interview (two buttons; the caller acts on IDOK only): a modal dialog
// with fixed texts (template 182), centred on its owner.
#pragma once

#include "platform/ui/Dialog.h"

class CReturnToInterviewDlg : public platform::Dialog {
public:
    explicit CReturnToInterviewDlg(platform::Window* parent = nullptr);
};
