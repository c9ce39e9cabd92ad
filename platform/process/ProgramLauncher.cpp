// Starting another program (see ProgramLauncher.h).

#include "platform/process/ProgramLauncher.h"

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <system_error>
#include <unistd.h>

namespace platform {

namespace {

// The checks the old starter made before it ran anything.
int checkProgram(const std::filesystem::path& path)
{
    std::error_code error;
    // A bare name has no folder part and is answered like a missing folder. The error argument
    // makes a failed query count as "no" where it would otherwise throw.
    if (!path.has_parent_path() || !std::filesystem::is_directory(path.parent_path(), error))
        return StartResult::PathNotFound;
    // Links are followed, so a link to a program passes, while a folder of that name is reported
    // as FileNotFound.
    if (!std::filesystem::is_regular_file(path, error))
        return StartResult::FileNotFound;
    if (::access(path.c_str(), X_OK) != 0)
        return StartResult::AccessDenied;
    return StartResult::Started;
}

QStringList argumentList(const std::vector<std::string>& arguments)
{
    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    return list;
}

} // namespace

// The path's own folder is handed on without a check here: a bare name such as "tool" has no
// parent folder, and checkProgram turns it down before the folder is used.
int startProgram(const std::filesystem::path& path, const std::vector<std::string>& arguments)
{
    return startProgramIn(path, arguments, path.parent_path());
}

int startProgramIn(const std::filesystem::path& path, const std::vector<std::string>& arguments,
                   const std::filesystem::path& workingFolder)
{
    const int checked = checkProgram(path);
    if (checked != StartResult::Started)
        return checked;
    std::error_code error;
    // An empty QString makes startDetached use the current folder, which is how an empty or
    // missing working folder is passed on.
    const QString folder = !workingFolder.empty() && std::filesystem::is_directory(workingFolder, error)
        ? QString::fromStdString(workingFolder.string())
        : QString();
    // checkProgram has already ruled out the common causes, so what is left is a program the
    // system could not start.
    if (!QProcess::startDetached(QString::fromStdString(path.string()), argumentList(arguments), folder))
        return StartResult::BadFormat;
    return StartResult::Started;
}

int startWatchedProgram(const std::filesystem::path& path, const std::vector<std::string>& arguments,
                        std::function<void(int status)> ended)
{
    const int checked = checkProgram(path);
    if (checked != StartResult::Started)
        return checked;
    // Owned by the application, so that nothing is left behind; deleted once
    // the program has ended.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    // The helper reads end of file at once and cannot sit waiting for input that nobody gives it.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProgram(QString::fromStdString(path.string()));
    process->setArguments(argumentList(arguments));
    // Connected before start, so that a program that ends quickly is still reported. The process
    // is the sender of this signal, so it is deleted later and not inside its own handler. An exit
    // with 3 reports 3; a crash has no meaningful exit code and reports -1.
    QObject::connect(process, &QProcess::finished, process,
                     [process, ended](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (ended)
                             ended(status == QProcess::NormalExit ? exitCode : -1);
                     });
    process->start();
    // Blocks until the program runs or has failed to start, for at most ten seconds.
    if (!process->waitForStarted(10000)) {
        // Deleting a QProcess can still make it signal; disconnecting first keeps `ended` from
        // being called for a program reported as not started.
        process->disconnect();
        delete process;
        return StartResult::BadFormat;
    }
    return StartResult::Started;
}

std::string describeStartFailure(int result)
{
    switch (result) {
    case StartResult::FileNotFound:
        return "cannot be found";
    case StartResult::PathNotFound:
        return "is in a folder that cannot be found";
    case StartResult::AccessDenied:
        return "is not a program that can be run (it is not executable)";
    // BadFormat comes here, and so does a number that is not one of the results above.
    default:
        return "could not be started";
    }
}

} // namespace platform
