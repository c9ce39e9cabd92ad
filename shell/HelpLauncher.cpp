// The help launcher.

#include "shell/HelpLauncher.h"

#include "model/ShellServices.h"
#include "platform/help/HelpViewer.h"
#include "platform/message/MessageBox.h"
#include "platform/ui/StringTable.h"

namespace {
constexpr int HelpKind = 3;
}

void ShowHelpById(platform::Window* owner, int stringId, unsigned command, unsigned long data,
                  const std::string& keyword)
{
    std::optional<std::string> name = platform::findString(stringId);
    if (!name) {
        platform::showMessageBox("Available memory is insufficient.\nClose unrelated open windows and retry.",
                                 std::string(), platform::MB_OK | platform::MB_ICONEXCLAMATION);
        return;
    }
    ShowHelpPath(owner, *name, command, data, keyword);
}

void ShowHelpPath(platform::Window* owner, const std::string& helpFileName, unsigned command, unsigned long data,
                  const std::string& keyword)
{
    std::string path;
    if (!shellServices().FindMediaFile(path, helpFileName, HelpKind))
        return;
    platform::showHelp(owner, platform::HelpRequest{path, command, data, keyword});
}
