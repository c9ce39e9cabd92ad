// The one-time notice of the bundle upgrade, shown after the main screen's
// first paint: dialog 106 when web access is available (it can open the
// upgrade page), else 1541; then "Display" of "Upgrade" becomes "DONE!" and
// the notice does not come again while that stays. The owner is the main
// screen, over which it comes (none: the main window).
#pragma once

namespace platform {
class Window;
}

namespace shell {

void ShowUpgradeNoticeOnce(platform::Window* owner = nullptr);

} // namespace shell
