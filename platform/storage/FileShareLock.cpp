// Byte-range locks standing for the sharing of compound files (see
// FileShareLock.h).

#include "platform/storage/FileShareLock.h"

#include "platform/storage/StorageMode.h"

#include <cerrno>
#include <fcntl.h>
#include <utility>
#include <unistd.h>

namespace platform {

namespace {

// The lock bytes, at the offset that has long been kept free for locks in
// compound files, so they never touch data.
constexpr off_t LockBase = 0x7FFFFF00;
constexpr off_t HasRead = LockBase + 1;
constexpr off_t HasWrite = LockBase + 2;
constexpr off_t DeniesRead = LockBase + 3;
constexpr off_t DeniesWrite = LockBase + 4;

struct Wants {
    bool read = false;
    bool write = false;
    bool denyRead = false;
    bool denyWrite = false;
};

Wants wantsOf(std::uint32_t mode)
{
    Wants wants;
    const std::uint32_t access = mode & StorageMode::AccessMask;
    wants.read = access == StorageMode::Read || access == StorageMode::ReadWrite;
    wants.write = access == StorageMode::Write || access == StorageMode::ReadWrite;
    const std::uint32_t share = mode & StorageMode::ShareMask;
    wants.denyRead = share == StorageMode::ShareDenyRead || share == StorageMode::ShareExclusive;
    wants.denyWrite = share == StorageMode::ShareDenyWrite || share == StorageMode::ShareExclusive;
    return wants;
}

int setLock(int fd, off_t byte, short type)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte;
    lock.l_len = 1;
    return fcntl(fd, F_OFD_SETLK, &lock);
}

// True when another open holds a lock on `byte` (our own locks, on the same
// open file description, never conflict with the probe).
bool heldByOthers(int fd, off_t byte, bool& failed)
{
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte;
    lock.l_len = 1;
    if (fcntl(fd, F_OFD_GETLK, &lock) != 0) {
        failed = true;
        return false;
    }
    return lock.l_type != F_UNLCK;
}

void releaseAll(int fd)
{
    struct flock lock {};
    lock.l_type = F_UNLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = LockBase;
    lock.l_len = 8;
    fcntl(fd, F_OFD_SETLK, &lock);
}

StorageStatus setLocks(int fd, const Wants& wants)
{
    const std::pair<bool, off_t> items[] = {
        {wants.read, HasRead}, {wants.write, HasWrite}, {wants.denyRead, DeniesRead}, {wants.denyWrite, DeniesWrite}};
    for (const auto& [wanted, byte] : items) {
        if (wanted && setLock(fd, byte, F_RDLCK) != 0) {
            const int error = errno;
            releaseAll(fd);
            return storageStatusFromErrno(error, StorageStatus::LockViolation);
        }
    }
    return StorageStatus::Ok;
}

} // namespace

StorageStatus FileShareLock::apply(int fd, std::uint32_t mode)
{
    return setLocks(fd, wantsOf(mode));
}

bool FileShareLock::isHeldElsewhere(int fd)
{
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = LockBase;
    lock.l_len = 8;
    // A probe that fails counts as held: nothing is taken from an open
    // that cannot be seen.
    return fcntl(fd, F_OFD_GETLK, &lock) != 0 || lock.l_type != F_UNLCK;
}

StorageStatus FileShareLock::acquire(int fd, std::uint32_t mode)
{
    const Wants wants = wantsOf(mode);
    StorageStatus status = setLocks(fd, wants);
    if (isFailure(status))
        return status;
    bool failed = false;
    const bool conflict = (wants.read && heldByOthers(fd, DeniesRead, failed))
        || (wants.write && heldByOthers(fd, DeniesWrite, failed))
        || (wants.denyRead && heldByOthers(fd, HasRead, failed))
        || (wants.denyWrite && heldByOthers(fd, HasWrite, failed));
    if (conflict || failed) {
        const int error = errno;
        releaseAll(fd);
        return conflict ? StorageStatus::ShareViolation : storageStatusFromErrno(error, StorageStatus::LockViolation);
    }
    return StorageStatus::Ok;
}

} // namespace platform
