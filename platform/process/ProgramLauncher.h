// Starting another program, as the system's program starter does for the
// tour, the Tools menu and the outside helpers: the program is named by
// its path and started on its own, without a shell, so nothing in a name
// or an argument is read as a command; the caller does not wait for it.
// The result follows the old starter's rule: a number above 31 means
// started, a smaller one says why not.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

namespace StartResult {
inline constexpr int FileNotFound = 2;
inline constexpr int PathNotFound = 3;
inline constexpr int AccessDenied = 5;
inline constexpr int BadFormat = 11;
inline constexpr int Started = 33;
} // namespace StartResult

// program: the program's file; arguments (UTF-8, as the system takes them)
// are passed as they are, one by one. The working folder is the program's
// own.
int startProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments = {});
// The same in the given working folder; an empty one, or one that is not a
// folder, leaves the program in the current folder of this program.
int startProgramIn(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                   const std::filesystem::path& workingFolder);

// Starts the program in the current folder and tells, once and from the
// event loop, how it ended: its exit status (0 when it succeeded), or -1
// when it crashed. The result is that of startProgram; `ended` is called
// only for a program that started. A program still running when this one
// ends is stopped with it (whatever it started itself goes on): the watch is
// for helpers that hand their work on and end.
int startWatchedProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                        std::function<void(int status)> ended);

// What a start result below 32 means, for a message that names the program:
// "cannot be found", "is not a program that can be run", ...
std::string describeStartFailure(int result);

} // namespace platform
