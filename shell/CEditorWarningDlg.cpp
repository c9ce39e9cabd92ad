// The notice of template 1538.

#include "shell/CEditorWarningDlg.h"

#include "resources/ResourceIds.h"

// Only the template number is given; showing it is the caller's part.
CEditorWarningDlg::CEditorWarningDlg(platform::Window* parent)
    : platform::Dialog(resources::DialogId::EditorWarning, parent)
{}
