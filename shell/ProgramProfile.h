// The program's INI file: the one the application object set at start-up,
// else the INI beside the program (tests that make no application).
#pragma once

#include <filesystem>

namespace shell {

std::filesystem::path ProgramProfile();

} // namespace shell
