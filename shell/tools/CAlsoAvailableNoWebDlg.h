// Dialog 1541, "Also available...": the bundle upgrade and its price by
// telephone, for a desktop without a web helper; OK closes it.
#pragma once

#include "platform/ui/Dialog.h"
#include "resources/ResourceIds.h"

class CAlsoAvailableNoWebDlg : public platform::Dialog {
public:
    explicit CAlsoAvailableNoWebDlg(platform::Window* parent = nullptr)
        : platform::Dialog(resources::DialogId::AlsoAvailableNoWeb, parent)
    {}
};
