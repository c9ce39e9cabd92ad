// The temporaries of locked writers (see WriteTemporaries.h).
#include "platform/files/WriteTemporaries.h"

#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

namespace {

// Shared by both functions below, so that the names made and the names removed have the same
// length.
constexpr std::size_t UniquePart = 6;

} // namespace

std::string temporaryTemplate(const fs::path& folder, const std::string& prefix)
{
    return (folder / (prefix + std::string(UniquePart, 'X'))).string();
}

void removeStaleTemporaries(const fs::path& folder, const std::string& prefix)
{
    std::error_code error;
    const fs::path where = folder.empty() ? fs::path(".") : folder;
    for (fs::directory_iterator it(where, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // The exact length spares longer names with the same prefix: for "db." only names of 3 + 6
        // = 9 characters match. is_regular_file follows links, hence the separate link test.
        if (name.size() == prefix.size() + UniquePart && name.compare(0, prefix.size(), prefix) == 0
            && it->is_regular_file(error) && !it->is_symlink(error))
            ::unlink(it->path().c_str());
    }
}

} // namespace platform
