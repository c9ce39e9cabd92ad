// Asking the main frame for the main screen: at the end of start-up and
// for the Main Screen command in any case, after a document was closed (or
// the New Document dialog, or an open that left no document) unless the
// user dismissed the last main screen; Ask the Expert opens it directly on
// its expert screen, or, with 16-colour art, opens the expert help file.
// The requests are posted; the frame runs the main screen when it gets
// them.
#pragma once

namespace platform {
class Window;
}

namespace shell {

// WM_SHOWMAINSCREEN with wParam 0 to the main frame.
void ShowMainScreenAtStart();
// The same with wParam 1.
void ShowMainScreenAgain();
// The Ask the Expert command.
void ShowAskTheExpert();
// The expert help file (string 30026) at its index, for the owner window
// (the main frame when none is given).
void ShowExpertHelp(platform::Window* owner = nullptr);

// The screen that the next main screen window shows first instead of the
// script's first screen (0: none); its first screen takes and clears it.
void SetMainScreenStart(int screen);
int GetMainScreenStart();

} // namespace shell
