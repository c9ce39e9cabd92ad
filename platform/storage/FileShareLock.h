// Sharing between opens of one compound file, in this process or others.
//
// Each open of a file states the access it wants (read, write) and the
// access it denies others (read, write). The file carries one shared
// byte-range lock per stated item, on four bytes far beyond any data
// (open-file-description locks, so that two opens in one process see each
// other and a crashed process leaves no lock behind). An open first sets its
// own locks and then looks for conflicting ones; when it finds one it takes
// its locks away again. Two racing opens may both fail, but never both
// succeed against each other's sharing.
//
// The locks are advisory: they keep cooperating opens of this service
// apart, not other programs. A save replaces the file by a new one and moves
// the saving open's locks to it; the locks of other opens that their
// sharing let in (deny-none readers) stay on the old file, so a later open
// that denies reading does not see them.
#pragma once

#include "platform/storage/StorageStatus.h"

#include <cstdint>

namespace platform {

class FileShareLock {
public:
    // Sets the locks of `mode` (a StorageMode value) on `fd` and checks them
    // against the other opens: Ok, or ShareViolation (no locks left set), or
    // the errno status of a failed lock call.
    static StorageStatus acquire(int fd, std::uint32_t mode);

    // Sets the locks of `mode` on a file nobody else has open yet (the new
    // file of a commit, before it is renamed into place), without checking.
    static StorageStatus apply(int fd, std::uint32_t mode);

    // Whether an open other than `fd` holds any sharing lock on the file:
    // some process has it open through this service right now.
    static bool isHeldElsewhere(int fd);
};

} // namespace platform
