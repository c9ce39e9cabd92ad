// The real message box: a toolkit dialog with the style's buttons, icon and
// default button, modal over the program's main window. A GUI program
// installs it as the message-box service's handler at start-up; tests keep
// their own handler (MessageBoxRecorder) and never see it.
#pragma once

#include "platform/message/MessageBox.h"

namespace platform {

// The dialog for one request; returns the chosen button's result (Escape
// gives Cancel where the style has it, else the default button).
int runWindowMessageBox(const MessageBoxRequest& request);
// The pixels a message box has beside its caption's width, for the title
// bar's icon and close box: the box is never narrower.
inline constexpr int CaptionRoom = 96;
// Makes runWindowMessageBox the process's message-box handler.
void installWindowMessageBoxes();

} // namespace platform
