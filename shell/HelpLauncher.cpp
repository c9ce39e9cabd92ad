// The help launcher.

#include "shell/HelpLauncher.h"

#include "model/CcsiDocInfo.h"
#include "model/ErrorReporter.h"
#include "model/ShellServices.h"
#include "platform/help/HelpViewer.h"
#include "platform/ui/StringTable.h"
#include "shell/Preferences.h"

namespace {
// Turns a help file's name into a path and passes that to the help viewer. The name comes from the
// string table, from the caller or from a template's document information, and the routes meet in
// ShowHelpPath, which does the lookup.
constexpr int HelpKind = 3;
}

void ShowHelpById(platform::Window* owner, int stringId, unsigned command, unsigned long data,
                  const std::string& keyword)
{
    std::optional<std::string> name = platform::findString(stringId);
    if (!name) {
        ReportError(ErrorKind::OutOfMemory, 0, std::string());
        return;
    }
    ShowHelpPath(owner, *name, command, data, keyword);
}

void ShowHelpPath(platform::Window* owner, const std::string& helpFileName, unsigned command, unsigned long data,
                  const std::string& keyword)
{
    std::string path;
    // The path is used only when the locator reports success; otherwise the viewer is not called.
    if (!shellServices().FindMediaFile(path, helpFileName, HelpKind))
        return;
    platform::showHelp(owner, platform::HelpRequest{path, command, data, keyword});
}

void ShowSigningHelp(platform::Window* owner, const CcsiDocInfo& docInfo)
{
    if (!shell::GetPrefPrintSigning())
        return;
    const std::string& helpFile = docInfo.GetHelpFile();
    if (helpFile.empty())
        return;
    // No keyword is given, so the default empty one goes along with the template's context number.
    ShowHelpPath(owner, helpFile, platform::HelpCommand::Context, docInfo.GetHelpContext());
}
