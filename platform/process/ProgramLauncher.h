// Starting another program, as the system's program starter does for the
// tour, the Tools menu and the outside helpers: the program is named by
// its path and started on its own, without a shell, so nothing in a name
// or an argument is read as a command; the caller does not wait for it.
// The result follows the old starter's rule: a number above 31 means
// started, a smaller one says why not.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

namespace StartResult {
inline constexpr int FileNotFound = 2;
inline constexpr int PathNotFound = 3;
inline constexpr int AccessDenied = 5;
inline constexpr int BadFormat = 11;
inline constexpr int Started = 33;
}

// program: the program's file; arguments (in the system's own text) are
// passed as they are, one by one. The working folder is the program's own.
int startProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments = {});

} // namespace platform
