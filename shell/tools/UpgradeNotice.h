// The one-time notice of the bundle upgrade, shown after the main screen's
// first paint: dialog 106 when web access is available (it can open the
// upgrade page), else 1541; then "Display" of "Upgrade" becomes "DONE!" and
// the notice does not come again while that stays.
#pragma once

namespace shell {

void ShowUpgradeNoticeOnce();

} // namespace shell
