// What tells that a file changed under us since we last read it: a rename
// puts another inode in place, an edit changes the time or the size. The
// caches of INI files and of the registration database compare it on every
// read, so that what another program wrote meanwhile is read again.
//
// It is a snapshot of the file's status, not of its bytes: two edits within
// the time stamp's resolution that keep the size are not told apart.
#pragma once

#include <filesystem>

#include <sys/types.h>
#include <time.h>

namespace platform {

struct FileIdentity {
    bool exists = false;
    bool isRegularFile = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    struct timespec modified {};

    bool operator==(const FileIdentity& other) const;
};

// The identity of what is at the path now (the target of a symbolic link);
// `exists` is false when there is nothing there or it cannot be looked at.
FileIdentity fileIdentity(const std::filesystem::path& file);

} // namespace platform
