// What the main screen and the category browser need of the application
// shell above them: the template catalogue that start-up built, where the
// main frame's client area and its bars lie on the screen (both dialogs fit
// themselves between the bars), the help launcher, and the one-time notice
// after the main screen's first paint. The application implements it and
// installs it at start-up; until then (and in tests that install none) a
// default answers with no catalogue, no main frame and no help.
//
// It is not a route for messages: the screens post and send those to the
// main window directly.
#pragma once

#include "platform/paint/Geometry.h"

#include <string>

class CCatalogBuildDlg;

namespace platform {
class Window;
}

namespace shell {

class ScreenShell {
public:
    virtual ~ScreenShell() = default;

    // The catalogue; null before it is built.
    virtual CCatalogBuildDlg* GetCatalog() = 0;
    // The main frame's client rectangle in screen coordinates, the status
    // bar's and the tool bar's window rectangles (empty while hidden);
    // FALSE when there is no main frame.
    virtual bool GetMainFrameRects(platform::Rect& client, platform::Rect& statusBar, platform::Rect& toolBar) = 0;
    // The help launcher: the help file named by a string-table entry or by
    // its name, looked for as a help file and opened at the command.
    virtual void ShowHelpById(platform::Window* owner, int stringId, unsigned command, unsigned long data,
                              const std::string& keyword) = 0;
    virtual void ShowHelpPath(platform::Window* owner, const std::string& helpFile, unsigned command,
                              unsigned long data) = 0;
    // Runs after the first main screen of a window has been painted.
    virtual void AfterMainScreenPainted() = 0;
};

ScreenShell& screenShell();
// Installs the shell's implementation (not owned); null restores the default.
void setScreenShell(ScreenShell* shell);

} // namespace shell
