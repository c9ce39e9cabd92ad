// The open and save dialogs' start folder (see FileDialogFolder.h).
#include "platform/ui/FileDialogFolder.h"

#include "platform/files/PathLookup.h"
#include "platform/profile/Profile.h"
#include "platform/text/Cp1252.h"
#include "platform/ui/Application.h"

#include <QDir>
#include <QStandardPaths>

#include <filesystem>
#include <optional>

namespace platform {

namespace {

// Beside the class library's other settings of the program.
constexpr const char* Section = "Settings";
constexpr const char* Key = "Last File Folder";

// The run's own memory, for a program without settings (tests, tools).
std::string& lastFolder()
{
    static std::string folder;
    return folder;
}

std::optional<std::filesystem::path> settingsFile()
{
    Application* application = Application::instance();
    if (!application || application->profilePath().empty())
        return std::nullopt;
    return application->profilePath();
}

bool isFolder(const std::string& windowsPath)
{
    std::error_code error;
    return !windowsPath.empty() && std::filesystem::is_directory(nativePath(windowsPath), error);
}

} // namespace

std::string fileDialogStartFolder()
{
    std::string remembered = lastFolder();
    if (auto file = settingsFile())
        remembered = Profile::getString(*file, Section, Key, remembered);
    if (isFolder(remembered))
        return remembered;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const std::string documentsFolder = utf8ToCp1252(documents.toStdString());
    if (isFolder(documentsFolder))
        return documentsFolder;
    return utf8ToCp1252(QDir::homePath().toStdString());
}

void rememberFileDialogChoice(const std::string& chosenPath)
{
    const std::filesystem::path folder = nativePath(chosenPath).parent_path();
    if (folder.empty())
        return;
    lastFolder() = windowsText(folder);
    if (auto file = settingsFile())
        Profile::writeString(*file, Section, Key, lastFolder());
}

} // namespace platform
