// The tool bar preferences (dialog 113): four check boxes over the
// "Toolbars" settings. OK writes them and asks the main window to set its
// tool bar up again; Cancel writes nothing.
#pragma once

#include "platform/ui/Dialog.h"

class CToolbarPrefsDlg : public platform::Dialog {
public:
    explicit CToolbarPrefsDlg(platform::Window* parent = nullptr);

    bool onInitDialog() override;
    void dataExchange(platform::DataExchange& exchange) override;
    void onOK() override;

private:
    int m_colorButtons = 0;
    int m_largeButtons = 0;
    int m_toolTips = 0;
    int m_toolbarShown = 0;
};
