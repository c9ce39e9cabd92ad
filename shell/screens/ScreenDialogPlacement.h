// Where the main screen and the New Document dialog sit: each dialog is
// sized around its screen window and centred in the part of the main
// frame's client area that the status bar and the tool bar leave free,
// keeping to that part's left or top edge when the dialog is the larger.
// It computes and places; it does not make the dialogs.
#pragma once

#include "platform/paint/Geometry.h"

namespace platform {
class Dialog;
class Window;
} // namespace platform

namespace shell {

// The rectangle left when b is taken away from a, where b covers a whole
// band of a (its full width at the top or bottom, or its full height at
// the left or right); otherwise a unchanged.
platform::Rect SubtractBand(const platform::Rect& a, const platform::Rect& b);

// The free part of the frame's client area (screen coordinates): the
// status bar taken away, then the tool bar stretched across the area (a
// tool bar wider than high to its full width, any other to its full
// height) and taken away.
platform::Rect FreeFrameArea(const platform::Rect& client, const platform::Rect& statusBar,
                             const platform::Rect& toolBar);

// The dialog's window rectangle: the screen window's size plus the dialog's
// borders (window size minus client size), centred in the area when it is
// smaller, else at the area's left (or top) edge.
platform::Rect PlaceAround(const platform::Rect& area, platform::Size screenWindowSize, platform::Size borders);

// Sizes and moves the dialog around its screen window, in the free part of
// the main frame (as the screen shell tells it); without a main frame the
// dialog is sized and centred on the screen.
void PlaceDialogAroundScreen(platform::Dialog& dialog, const platform::Window& screenWindow);

} // namespace shell
