// The Online menu (see OnlineMenu.h).

#include "shell/tools/OnlineMenu.h"

#include "platform/files/PathLookup.h"
#include "platform/process/ProgramLauncher.h"
#include "resources/OnlineAddresses.h"
#include "resources/ResourceIds.h"
#include "shell/tools/CHomePageDlg.h"
#include "shell/tools/CLegalHandbookDlg.h"
#include "shell/tools/CLegalPageDlg.h"
#include "shell/tools/CLegislativeUpdatesDlg.h"
#include "shell/tools/COnlineSupportDlg.h"
#include "shell/tools/CUpgradeInfoDlg.h"

#include <iterator>

namespace shell {

namespace {

namespace Command = resources::Command;
namespace DialogId = resources::DialogId;

// Ties each menu command to a web address and to the dialog that stands in when the page cannot be
// opened. The OnlineShow functions pass their command to showPage, which looks up the row here and
// hands it to OpenOnlinePage. That one tries the web helper and falls back to
// ShowOnlineInformation, either at once or later from the callback that receives the helper's exit
// status.
constexpr OnlinePage Pages[] = {
    {Command::HomePage, resources::OnlineAddress::HomePage, DialogId::HomePage},
    {Command::LegalPage, resources::OnlineAddress::LegalPage, DialogId::LegalPage},
    {Command::LegislativeUpdates, resources::OnlineAddress::LegislativeUpdates, DialogId::LegislativeUpdates},
    {Command::CustomerSupport, resources::OnlineAddress::Support, DialogId::OnlineSupport},
    {Command::Upgrade, resources::OnlineAddress::Upgrade, DialogId::UpgradeInfo},
    {Command::LegalHandbook, resources::OnlineAddress::LegalHandbook, DialogId::LegalHandbook},
};

void showPage(int command)
{
    // A command without a row in the table does nothing.
    if (const OnlinePage* page = FindOnlinePage(command))
        OpenOnlinePage(*page);
}

} // namespace

const OnlinePage* FindOnlinePage(int command)
{
    for (const OnlinePage& page : Pages)
        if (page.command == command)
            return &page;
    // The pointers handed out point into the constant table, so they stay valid for the whole run
    // and are not to be freed.
    return nullptr;
}

std::filesystem::path GetWebHelper()
{
    return platform::findOnPath("xdg-open");
}

bool IsWebAccessAvailable()
{
    // Tells only that a helper exists on PATH; opening a page can still fail, which OpenOnlinePage
    // deals with itself.
    return !GetWebHelper().empty();
}

void OpenOnlinePage(const OnlinePage& page)
{
    // PATH is searched again at each call, so a helper installed while the program runs is found
    // without a restart.
    const std::filesystem::path helper = GetWebHelper();
    if (!helper.empty()) {
        // The helper hands the page to the user's browser and ends; when it
        // ends with a failure (no browser, say), the dialog comes then.
        const int result = platform::startWatchedProgram(helper, {page.address}, [page](int status) {
            // The lambda holds its own copy of the page, because it can run after OpenOnlinePage
            // has returned and the caller's reference may be gone by then.
            if (status != 0)
                ShowOnlineInformation(page);
        });
        // Values up to 31 are start failures: 31 falls through to the dialog below, while 32
        // returns and leaves the outcome to the callback.
        if (result > 31)
            return;
    }
    ShowOnlineInformation(page);
}

void ShowOnlineInformation(const OnlinePage& page)
{
    switch (page.dialogId) {
    case DialogId::HomePage:
        CHomePageDlg().doModal();
        break;
    case DialogId::LegalPage:
        CLegalPageDlg().doModal();
        break;
    case DialogId::LegislativeUpdates:
        CLegislativeUpdatesDlg().doModal();
        break;
    case DialogId::OnlineSupport:
        COnlineSupportDlg().doModal();
        break;
    case DialogId::UpgradeInfo:
        CUpgradeInfoDlg().doModal();
        break;
    case DialogId::LegalHandbook:
        CLegalHandbookDlg().doModal();
        break;
    // A new row in the table also needs a case here, otherwise its fallback ends without showing
    // anything.
    default:
        break;
    }
}

void OnlineShowHomePage()
{
    showPage(Command::HomePage);
}
void OnlineShowLegalPage()
{
    showPage(Command::LegalPage);
}
void OnlineShowLegislativeUpdates()
{
    showPage(Command::LegislativeUpdates);
}
void OnlineShowSupport()
{
    showPage(Command::CustomerSupport);
}
void OnlineShowUpgrade()
{
    showPage(Command::Upgrade);
}
void OnlineShowLegalHandbook()
{
    showPage(Command::LegalHandbook);
}

} // namespace shell
