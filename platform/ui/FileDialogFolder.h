// Where the open and save dialogs start when their caller names no folder:
// the folder of the file the user chose last in either of them (kept in the
// program's settings across runs), else the user's documents folder (the
// desktop's XDG folder), else the home folder. Never the folder the program
// happened to be started from. Paths are Windows-1252, as the dialogs'
// options hold them.
#pragma once

#include <string>

namespace platform {

std::string fileDialogStartFolder();
// After a dialog ended with a file: the next one starts in its folder.
void rememberFileDialogChoice(const std::string& chosenPath);

} // namespace platform
