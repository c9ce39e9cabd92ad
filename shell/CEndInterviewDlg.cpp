// The notice of template 1537.

#include "shell/CEndInterviewDlg.h"

#include "resources/ResourceIds.h"

// Only the template number is given; doModal's result carries the answer.
CEndInterviewDlg::CEndInterviewDlg(platform::Window* parent)
    : platform::Dialog(resources::DialogId::EndInterview, parent)
{}
