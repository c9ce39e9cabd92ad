// Running a dialog modally and asking only whether the user confirmed it:
// what the start-up asks of the catalogue's build dialog and the category
// browser of its variant list.
#pragma once

#include "platform/ui/Dialog.h"

// TRUE when the dialog's modal run ended with IDOK.
inline bool RunModalIsOK(platform::Dialog& dialog)
{
    return dialog.doModal() == platform::DialogResult::OK;
}
