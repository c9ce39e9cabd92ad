// Running another program to its end (see ProgramRun.h).
#include "platform/process/ProgramRun.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Spawns a program in a process group of its own with its standard streams on /dev/null, then
// polls for its end until a deadline. An overrun kills the group and still collects the child, so
// no zombie stays behind. The wait status is finally split into an exit status or a signal number.
extern char** environ;

namespace platform {

namespace fs = std::filesystem;

ProgramRunResult runProgram(const fs::path& program, const std::vector<std::string>& arguments,
                            std::chrono::milliseconds timeLimit, const fs::path& workingFolder)
{
    ProgramRunResult result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (!workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Group 0 means a new group whose id is the child's own process id; the kill on overrun relies
    // on that.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);

    // The argument array needs writable strings. All texts are in place before a pointer is taken,
    // since a growing vector would move them and leave the pointers dangling.
    std::vector<std::string> texts;
    texts.push_back(program.string());
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    pid_t child = -1;
    const int started = ::posix_spawn(&child, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // posix_spawn returns the error number itself; the outcome keeps its initial NotStarted.
    if (started != 0) {
        result.code = started;
        return result;
    }

    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    int status = 0;
    for (;;) {
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child)
            break;
        // 0 from waitpid means still running, and an interrupted call is simply tried again.
        if (ended < 0 && errno != EINTR) {
            result.code = errno;
            return result;
        }
        // Checked after waitpid, so a program that has ended counts as ended even past the limit.
        // The negative id addresses the whole group. With a limit of 25 ms the polls fall at about
        // 0, 10, 20 and 30 ms, and the last one kills.
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(-child, SIGKILL);
            ::waitpid(child, &status, 0);
            result.outcome = ProgramRunResult::Outcome::TimedOut;
            return result;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (WIFEXITED(status)) {
        result.outcome = ProgramRunResult::Outcome::Exited;
        result.code = WEXITSTATUS(status);
    } else {
        result.outcome = ProgramRunResult::Outcome::Killed;
        // An exit with 3 gives Exited and 3; death by SIGKILL gives Killed and 9.
        result.code = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
    return result;
}

} // namespace platform
