// Which window system a program runs on, for programs that must also work
// where no display can be reached: a server that the session bus starts from
// a headless session, a batch job, a login over SSH.
//
// allowStartWithoutDisplay() is called before the application object is
// made. When the user chose no window system (QT_QPA_PLATFORM unset), the
// display the environment names (DISPLAY, else WAYLAND_DISPLAY) is tried
// and the display-less window system after it, so a missing or unreachable
// display starts the program without windows instead of aborting it. A
// choice the user made is kept as it is.
//
// hasVisibleDisplay() then tells whether anyone can see a window: false on
// the display-less window systems ("offscreen", "minimal"), whether the
// fallback or the user chose them. A program asks it before it shows a modal
// window that nobody could close.
//
// Not a display manager: it never starts a display, and a program that
// needs one (Homelex itself) does not call it.
#pragma once

#include <string>

namespace platform {

// The list of window systems to try, for the environment as it is now:
// empty when the user's own choice stands.
std::string displayPlatformsToTry();
// Sets that list for the application object about to be made.
void allowStartWithoutDisplay();
// After the application object exists: whether its windows can be seen.
bool hasVisibleDisplay();

} // namespace platform
