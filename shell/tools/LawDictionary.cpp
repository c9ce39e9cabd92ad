// The law dictionary (see LawDictionary.h).

#include "shell/tools/LawDictionary.h"

#include "platform/files/PathLookup.h"
#include "platform/help/HelpViewer.h"
#include "platform/message/MessageBox.h"
#include "platform/profile/Profile.h"
#include "platform/registry/Registry.h"
#include "platform/text/CaseMapping.h"
#include "shell/tools/CDictionaryInfoDlg.h"
#include "shell/tools/CDictionaryOrderDlg.h"
#include "shell/tools/OnlineMenu.h"
#include "shell/tools/OutsideProgram.h"

#include <system_error>

namespace shell {

namespace {

// Finds a dictionary and opens it, trying the path stored in the profile first, then a program
// beside the one named in a registered open command, and last a dialog. RunLawDictionary runs
// these steps in order and reads the stored path again after the dialog, because that is its only
// way to learn of a new one. The path then goes to the help viewer or to StartOutsideProgram,
// depending on its ending.
std::string storedPath()
{
    return platform::Profile::getString(platform::Profile::programProfilePath(), LawDictionarySection, "Path", "");
}

bool isHelpFile(const std::string& path)
{
    // Upper-casing lets "terms.hlp" match too; the length test comes first because size() - 4
    // would wrap around for a shorter path.
    const std::string upper = platform::toUpper(path);
    return upper.size() >= 4 && upper.compare(upper.size() - 4, 4, ".HLP") == 0;
}

} // namespace

std::string GetOldDocumentOpenCommand()
{
    const std::optional<std::string> command =
        platform::Registry::user().value("vrdDoc.Document\\shell\\open\\command");
    if (!command)
        return {};
    std::string text = *command;
    if (!text.empty() && text.front() == '"')
        text.erase(0, 1);
    // The separator is kept so that a program name can be appended directly: "C:\Old\app.exe"
    // gives "C:\Old\".
    const std::size_t last = text.find_last_of("/\\");
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

void AskLawDictionaryPath()
{
    if (IsWebAccessAvailable())
        CDictionaryOrderDlg().doModal();
    else
        CDictionaryInfoDlg().doModal();
}

void RunLawDictionary(platform::Window* owner)
{
    std::string path = storedPath();
    if (path.empty()) {
        // Where the dictionary's installation put it; a bare name is looked
        // for on PATH.
        const std::string registered = GetOldDocumentOpenCommand() + LawDictionaryProgram;
        const std::filesystem::path found = ResolveProgram(registered);
        // ResolveProgram can return a path that does not exist, hence the file test; with the
        // error code it gives false instead of throwing.
        std::error_code error;
        if (found.empty() || !std::filesystem::is_regular_file(found, error)) {
            AskLawDictionaryPath();
            path = storedPath();
        } else {
            path = platform::windowsText(found);
        }
    }
    // Still empty when the dialog left no path stored, and then nothing is started.
    if (path.empty())
        return;
    if (isHelpFile(path)) {
        std::filesystem::path file = platform::nativePath(path);
        if (std::optional<std::filesystem::path> resolved = platform::resolvePath(file))
            file = *resolved;
        platform::showHelp(owner, platform::HelpRequest{file, platform::HelpCommand::Index, 0, {}});
        return;
    }
    StartOutsideProgram(path, {}, {}, "Unable to start The Clearterm Law Dictionary.", platform::MB_ICONEXCLAMATION);
}

} // namespace shell
