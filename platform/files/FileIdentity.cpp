// The status fields that make a file's identity (see FileIdentity.h).
#include "platform/files/FileIdentity.h"

#include <sys/stat.h>

namespace platform {

// The time is compared by its two parts because timespec has no comparison of its own. Two missing
// files are equal, as their other fields keep the defaults.
bool FileIdentity::operator==(const FileIdentity& other) const
{
    return exists == other.exists && isRegularFile == other.isRegularFile && device == other.device
        && inode == other.inode && size == other.size && modified.tv_sec == other.modified.tv_sec
        && modified.tv_nsec == other.modified.tv_nsec;
}

FileIdentity fileIdentity(const std::filesystem::path& file)
{
    struct stat info {};
    FileIdentity identity;
    // A failed stat leaves the defaults, so a file that cannot be looked at equals a missing one.
    if (::stat(file.c_str(), &info) != 0)
        return identity;
    identity.exists = true;
    identity.isRegularFile = S_ISREG(info.st_mode);
    identity.device = info.st_dev;
    identity.inode = info.st_ino;
    identity.size = info.st_size;
    identity.modified = info.st_mtim;
    return identity;
}

} // namespace platform
