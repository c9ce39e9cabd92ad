// Running another program to its end (found on PATH by findOnPath,
// PathLookup.h), started from an argument list (never through a shell, so
// nothing in a file name is read as a command), its input and output on
// /dev/null, waited for within a time limit. A program that overruns it is
// killed together with every program it started (they run in a process
// group of their own).
//
// Not for programs that stay open beside ours (ProgramLauncher.h).
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct ProgramRunResult {
    enum class Outcome { Exited, NotStarted, Killed, TimedOut };
    Outcome outcome = Outcome::NotStarted;
    // The exit status when it exited, the signal when it was killed, the
    // errno when it could not be started.
    int code = 0;

    bool succeeded() const { return outcome == Outcome::Exited && code == 0; }
};

// Runs the program with these arguments (argument 0 is the program's path)
// in the working folder (the current one when empty) and waits for it.
ProgramRunResult runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                            std::chrono::milliseconds timeLimit, const std::filesystem::path& workingFolder = {});

} // namespace platform
