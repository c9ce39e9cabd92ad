// Starting the outside programs of the Tools and Online menus and the law
// dictionary: a program named by a path or by a bare name found on PATH,
// started with an argument list and never through a shell, so that blanks,
// quotes, ";" or "$" in a name or a parameter reach the program as written.
// A program that is missing or cannot be run is named in the message the
// user gets.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace shell {

// The words of a parameter text, as the program receives them: runs of
// blanks separate them; a part in double quotes keeps its blanks (the
// quotes go), and two double quotes inside such a part give one. Single
// quotes, "$", ";" and "\" are characters like any other.
std::vector<std::string> SplitArguments(const std::string& text);

// The program file that a command names (Windows-1252 text): a path
// ("/" or "\"; a relative one from `base`, else from the current folder),
// or a bare name looked up in the folders of PATH. Empty when a bare name
// is on none of them.
std::filesystem::path ResolveProgram(const std::string& command, const std::filesystem::path& base = {});

// Starts the command with the arguments (Windows-1252) in the working
// folder (none: this program's current folder). When it cannot start, a
// message box with `failureText`, then a line naming the program and why,
// in the style given; false then.
bool StartOutsideProgram(const std::string& command, const std::vector<std::string>& arguments,
                         const std::string& workingFolder, const std::string& failureText, unsigned style);

} // namespace shell
