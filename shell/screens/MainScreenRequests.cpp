// The main-screen requests (see MainScreenRequests.h).

#include "shell/screens/MainScreenRequests.h"

#include "model/SixteenColorArt.h"
#include "platform/help/HelpViewer.h"
#include "platform/ui/Window.h"
#include "shell/ShellMessages.h"
#include "shell/screens/ScreenShell.h"

#include <cstdint>

namespace shell {

namespace {

// Turns main-screen commands into messages posted to the main frame, with the screen to start on
// passed through this variable instead of the message.
std::uint16_t g_nMainScreenStart = 0;

constexpr int ExpertHelpString = 30026;
constexpr int ExpertScreen = 2;

void postToMainFrame(platform::WParam wParam)
{
    // Without a main window the request is dropped.
    if (platform::Window* frame = platform::Window::mainWindow())
        frame->postMessage(WM_SHOWMAINSCREEN, wParam, 0);
}

} // namespace

void ShowMainScreenAtStart()
{
    postToMainFrame(0);
}

void ShowMainScreenAgain()
{
    postToMainFrame(1);
}

void ShowAskTheExpert()
{
    if (UseSixteenColorArt()) {
        ShowExpertHelp();
        return;
    }
    // Stored before the post, so the value is in place when the frame handles the message. The
    // 16-colour branch above leaves it unchanged.
    g_nMainScreenStart = ExpertScreen;
    postToMainFrame(0);
}

void ShowExpertHelp(platform::Window* owner)
{
    screenShell().ShowHelpById(owner ? owner : platform::Window::mainWindow(), ExpertHelpString,
                               platform::HelpCommand::Index, 0, "");
}

void SetMainScreenStart(int screen)
{
    // Only 16 bits are kept: -1 would read back as 65535.
    g_nMainScreenStart = static_cast<std::uint16_t>(screen);
}

int GetMainScreenStart()
{
    return g_nMainScreenStart;
}

} // namespace shell
