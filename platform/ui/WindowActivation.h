// Bringing a top-level window to the front by its exact title, as the main
// screen does for a tour that is already running: the program's own
// windows first, then, on an X11 display, the other programs' windows that
// the window manager lists. Titles are compared case-sensitively over their
// first 99 characters.
#pragma once

#include <string>

namespace platform {

// TRUE when a window with that title was found and asked to come to the
// front (with the popup it shows last, for the program's own windows).
bool activateWindowByTitle(const std::string& title);

} // namespace platform
