// The program folder (the folder of the running executable) and the kind
// folders the program keeps beside it: "CSI" (templates and category files),
// "HLP" (help), "BMP", "AVI", "WAV" and "TOUR".
//
// HOMELEX_PROGRAM_DIR, when set, replaces the executable's folder, so tests
// and the build tree can run the program on a prepared folder.
#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

std::filesystem::path programFolder();

// The kind folder below the program folder, found case-insensitively
// ("csi" finds "CSI"); the path as named when no such folder exists yet.
std::filesystem::path kindFolder(std::string_view kind);

} // namespace platform
