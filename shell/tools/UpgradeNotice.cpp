// The upgrade notice (see UpgradeNotice.h).

#include "shell/tools/UpgradeNotice.h"

#include "platform/profile/Profile.h"
#include "shell/tools/CAlsoAvailableDlg.h"
#include "shell/tools/CAlsoAvailableNoWebDlg.h"
#include "shell/tools/OnlineMenu.h"

namespace shell {

void ShowUpgradeNoticeOnce(platform::Window* owner)
{
    const std::filesystem::path ini = platform::Profile::programProfilePath();
    if (!platform::Profile::getString(ini, "Upgrade", "Display", "").empty())
        return;
    if (IsWebAccessAvailable())
        CAlsoAvailableDlg(owner).doModal();
    else
        CAlsoAvailableNoWebDlg(owner).doModal();
    // Written only after the modal dialog has returned, so a program that ends while the notice is
    // open shows it again at the next call. The check above accepts any non-empty text, not just
    // this one.
    platform::Profile::writeString(ini, "Upgrade", "Display", "DONE!");
}

} // namespace shell
