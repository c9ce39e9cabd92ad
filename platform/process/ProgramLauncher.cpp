// Starting another program (see ProgramLauncher.h).

#include "platform/process/ProgramLauncher.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <system_error>
#include <unistd.h>

namespace platform {

int startProgram(const std::filesystem::path& path, const std::vector<std::string>& arguments)
{
    std::error_code error;
    if (!path.has_parent_path() || !std::filesystem::is_directory(path.parent_path(), error))
        return StartResult::PathNotFound;
    if (!std::filesystem::is_regular_file(path, error))
        return StartResult::FileNotFound;
    if (::access(path.c_str(), X_OK) != 0)
        return StartResult::AccessDenied;
    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    const QString file = QString::fromStdString(path.string());
    const QString folder = QString::fromStdString(path.parent_path().string());
    if (!QProcess::startDetached(file, list, folder))
        return StartResult::BadFormat;
    return StartResult::Started;
}

} // namespace platform
