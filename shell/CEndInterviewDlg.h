// The notice shown before ending the interview early (two buttons; the caller acts on IDOK only): a modal dialog
// with fixed texts (template 1537), centred on its owner.
#pragma once

#include "platform/ui/Dialog.h"

class CEndInterviewDlg : public platform::Dialog {
public:
    explicit CEndInterviewDlg(platform::Window* parent = nullptr);
};
