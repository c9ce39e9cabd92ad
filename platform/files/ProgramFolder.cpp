// The program folder and its kind folders.
#include "platform/files/ProgramFolder.h"

#include "platform/files/PathLookup.h"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {

// The override is returned unchecked, whether or not it exists; an empty value counts as unset.
// The current folder serves only when the link to the executable cannot be read.
fs::path programFolder()
{
    if (const char* overridden = std::getenv("HOMELEX_PROGRAM_DIR"); overridden && *overridden)
        return fs::path(overridden);
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return fs::current_path(error);
    return executable.parent_path();
}

fs::path kindFolder(std::string_view kind)
{
    const fs::path folder = programFolder();
    const std::optional<fs::path> found = resolvePath(kind, folder);
    std::error_code error;
    // The lookup also finds a plain file of that name, so only a folder is accepted here.
    if (found && fs::is_directory(*found, error))
        return *found;
    return folder / nativePath(kind);
}

} // namespace platform
