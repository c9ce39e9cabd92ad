// "The program disc": a mounted removable or optical medium whose root holds
// the marker file "HX70.ID" (found ignoring case). The mounted file systems
// come from /proc/self/mountinfo; a medium counts when its file system is
// one of the optical kinds, its block device is removable, or it is mounted
// below /media, /run/media or /mnt. HOMELEX_PROGRAM_DISC, when set, names the
// folder to use instead (for tests); the marker must be there too.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct MountEntry {
    std::string source; // e.g. "/dev/sr0"
    std::filesystem::path mountPoint;
    std::string fileSystemType; // e.g. "iso9660"
    std::string deviceNumber; // "major:minor", e.g. "11:0"
};

// The entries of a mountinfo text; malformed lines are skipped.
std::vector<MountEntry> parseMountInfo(std::string_view text);

bool isRemovableMount(const MountEntry& mount);

// The root of the first program disc, or nullopt when none is mounted.
std::optional<std::filesystem::path> findProgramDisc();

inline constexpr std::string_view ProgramDiscMarker = "HX70.ID";

} // namespace platform
