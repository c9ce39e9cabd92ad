// The notice of template 183.

#include "shell/CPrintInterviewDlg.h"

#include "resources/ResourceIds.h"

// Ties the notice to its template; the base dialog runs it.
CPrintInterviewDlg::CPrintInterviewDlg(platform::Window* parent)
    : platform::Dialog(resources::DialogId::PrintInterview, parent)
{}
