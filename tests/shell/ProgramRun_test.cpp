// The homelex program itself starts headlessly into its main frame and
// keeps running until it is told to stop.

#include "ShellTestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(ProgramRun, TheProgramStartsAndRunsItsMessageLoop)
{
    const char* binary = std::getenv("HOMELEX_BINARY_DIR");
    ASSERT_NE(binary, nullptr);
    std::filesystem::path program = std::filesystem::path(binary) / "bin" / "homelex";
    if (!std::filesystem::exists(program))
        GTEST_SKIP() << "the program is not built";
    shelltest::ProgramFolder folder; // its INI and settings go there
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // Still running after start-up: the frame is up and the loop runs.
    int status = 0;
    bool ended = false;
    for (int i = 0; i < 30 && !ended; ++i) {
        ::usleep(50 * 1000);
        ended = ::waitpid(child, &status, WNOHANG) == child;
    }
    EXPECT_FALSE(ended) << "exit status " << status;
    if (!ended) {
        ::kill(child, SIGTERM);
        ::waitpid(child, &status, 0);
    }
}

} // namespace
