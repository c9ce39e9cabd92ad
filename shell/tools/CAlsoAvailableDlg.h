// Dialog 106, "Also available...": the bundle upgrade with an invitation to
// upgrade online. "&Close" (1) and Escape close it; "&Netscape" asks the
// main window for the upgrade page and closes it. The button has an id of
// its own (3), so that Escape, which gives 2, never opens the page.
#pragma once

#include "platform/ui/Dialog.h"

class CAlsoAvailableDlg : public platform::Dialog {
public:
    explicit CAlsoAvailableDlg(platform::Window* parent = nullptr);
    void onCommandMessage(int id) override;

    static constexpr int UpgradeOnlineButton = 3;
};
