// Starting another program: the old starter's results for a program that
// is not there, not in a folder, or not runnable, and a started program
// that gets its arguments one by one, none of them read by a shell.

#include "platform/process/ProgramLauncher.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sys/stat.h>
#include <thread>

namespace {

// The program runs on its own: waits (generously, on a loaded machine)
// for the file it writes whole, under a temporary name first.
bool appears(const std::filesystem::path& file)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!std::filesystem::exists(file) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return std::filesystem::exists(file);
}

TEST(ProgramLauncher, ProgramsThatCannotStartSayWhyAndOneThatCanGetsItsArgumentsAsTheyAre)
{
    TemporaryFolder folder;
    const std::filesystem::path script =
        folder.write("tool/run.sh",
                     "#!/bin/sh\n"
                     "for a in \"$@\"; do echo \"[$a]\"; done > \"$(dirname \"$0\")/args.part\"\n"
                     "mv \"$(dirname \"$0\")/args.part\" \"$(dirname \"$0\")/args\"\n");
    ::chmod(script.c_str(), 0755);
    const std::filesystem::path plain = folder.write("tool/plain.sh", "#!/bin/sh\necho\n");
    ::chmod(plain.c_str(), 0644);

    struct Case {
        std::filesystem::path program;
        int result;
    };
    for (const Case& c :
         {Case{folder / "tool" / "missing.sh", platform::StartResult::FileNotFound},
          Case{folder / "nofolder" / "run.sh", platform::StartResult::PathNotFound},
          Case{folder / "tool", platform::StartResult::FileNotFound}, Case{plain, platform::StartResult::AccessDenied}})
        EXPECT_EQ(platform::startProgram(c.program), c.result) << c.program;

    const std::filesystem::path injected = folder / "injected";
    const int result = platform::startProgram(
        script, {"two words", "; touch " + injected.string(), "$(touch " + injected.string() + ")"});
    EXPECT_GT(result, 31);
    ASSERT_TRUE(appears(folder / "tool" / "args"));
    EXPECT_EQ(TemporaryFolder::read(folder / "tool" / "args"),
              "[two words]\n[; touch " + injected.string() + "]\n[$(touch " + injected.string() + ")]\n");
    EXPECT_FALSE(std::filesystem::exists(injected));
}

} // namespace
