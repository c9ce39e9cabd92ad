// The program folder (the folder of the program file) and the kind folders
// beside it, as Windows-1252 text ending with the folder separator, ready
// for a file name to be appended.
#pragma once

#include <string>

// Taken once, on the first call, and kept for the program's run.
const std::string& GetProgramFolder();
std::string GetCsiFolder(); // templates and category files
std::string GetBmpFolder();
std::string GetAviFolder();
std::string GetWavFolder();
std::string GetHelpFolder();
