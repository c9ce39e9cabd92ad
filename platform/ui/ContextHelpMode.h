// Context help, as Shift+F1 and the tool bar's help button start it: the
// pointer becomes the help cursor, and what the user clicks or chooses next
// says which help topic to open, instead of doing anything.
//
// A left click in the frame asks the window under the pointer for its help
// context (HelpHitTest, lParam the point in that window's client
// coordinates, low word x, high word y), then its parent windows while they
// answer 0; a tool bar button is the help of its command (0x10000 + the
// command id); a click that no window answers is the frame's own help
// (0x20000 + its resource number). A menu item chosen meanwhile (by mouse
// or keys) is the help of its command and does not run. The application's
// help then opens at that context. Escape, a right click or a click outside
// the frame ends the mode without help. Clicks on the menu bar open its
// menus as usual.
#pragma once

namespace platform {

class FrameWindow;

void enterContextHelpMode(FrameWindow& frame);
bool isInContextHelpMode();
// The frame's route asks this first: true when the mode took the command
// (its help opened, the mode ended).
bool contextHelpTakesCommand(FrameWindow& frame, int command);

} // namespace platform
