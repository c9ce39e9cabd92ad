// The information dialog of an Online page that could not be opened: what
// the page offers and its address, for a browser of the user's own. Centred
// on the main window, its owner; OK closes it.
#pragma once

#include "platform/ui/Dialog.h"
#include "resources/ResourceIds.h"

class COnlineSupportDlg : public platform::Dialog {
public:
    explicit COnlineSupportDlg(platform::Window* parent = nullptr)
        : platform::Dialog(resources::DialogId::OnlineSupport, parent)
    {}
};
