// The upgrade notice with web access.

#include "shell/tools/CAlsoAvailableDlg.h"

#include "resources/ResourceIds.h"

CAlsoAvailableDlg::CAlsoAvailableDlg(platform::Window* parent)
    : platform::Dialog(resources::DialogId::AlsoAvailable, parent)
{}

void CAlsoAvailableDlg::onCommandMessage(int id)
{
    if (id != UpgradeOnlineButton) {
        platform::Dialog::onCommandMessage(id);
        return;
    }
    if (platform::Window* main = platform::Window::mainWindow())
        main->postMessage(platform::Message::Command, resources::Command::Upgrade, 0);
    endDialog(UpgradeOnlineButton);
}
