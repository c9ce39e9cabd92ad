// The law dictionary's order dialog.

#include "shell/tools/CDictionaryOrderDlg.h"

#include "resources/ResourceIds.h"

CDictionaryOrderDlg::CDictionaryOrderDlg(platform::Window* parent)
    : CDictionaryInfoDlg(resources::DialogId::DictionaryOrder, parent)
{}

void CDictionaryOrderDlg::onCommandMessage(int id)
{
    if (id != OrderOnlineButton) {
        CDictionaryInfoDlg::onCommandMessage(id);
        return;
    }
    if (platform::Window* main = platform::Window::mainWindow())
        main->postMessage(platform::Message::Command, resources::Command::Upgrade, 0);
    endDialog(OrderOnlineButton);
}
