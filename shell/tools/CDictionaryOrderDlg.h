// Dialog 108: the law dictionary's information with an invitation to order
// it online: "&Netscape" (3) asks the main window for the bundle upgrade
// page and closes the dialog; Browse as in dialog 107.
#pragma once

#include "shell/tools/CDictionaryInfoDlg.h"

class CDictionaryOrderDlg : public CDictionaryInfoDlg {
public:
    explicit CDictionaryOrderDlg(platform::Window* parent = nullptr);
    void onCommandMessage(int id) override;

    static constexpr int OrderOnlineButton = 3;
};
