// The notice shown before entering the editor: a modal dialog
// with fixed texts (template 1538), centred on its owner.
#pragma once

#include "platform/ui/Dialog.h"

class CEditorWarningDlg : public platform::Dialog {
public:
    explicit CEditorWarningDlg(platform::Window* parent = nullptr);
};
