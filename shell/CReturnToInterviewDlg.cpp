// The notice of template 182.

#include "shell/CReturnToInterviewDlg.h"

#include "resources/ResourceIds.h"

// Ties the notice to its template and adds no handling of its own.
CReturnToInterviewDlg::CReturnToInterviewDlg(platform::Window* parent)
    : platform::Dialog(resources::DialogId::ReturnToInterview, parent)
{}
