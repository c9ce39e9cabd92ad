// The notice of template 198.

#include "shell/CConversionDoneDlg.h"

#include "resources/ResourceIds.h"

// Only the template number is given; the base class does the rest.
CConversionDoneDlg::CConversionDoneDlg(platform::Window* parent)
    : platform::Dialog(resources::DialogId::ConversionDone, parent)
{}
