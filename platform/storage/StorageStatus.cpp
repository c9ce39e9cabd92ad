// The storage codes of failed system calls.

#include "platform/storage/StorageStatus.h"

#include <cerrno>

namespace platform {

// Translates an errno value the caller has already saved, so later system calls cannot disturb the
// answer. Several errors share one storage code, which means the result cannot be turned back into
// the errno. Zero gives Ok whatever the fallback is.
StorageStatus storageStatusFromErrno(int error, StorageStatus fallback)
{
    switch (error) {
    case 0:
        return StorageStatus::Ok;
    case ENOENT:
        return StorageStatus::FileNotFound;
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG:
        return StorageStatus::PathNotFound;
    case EMFILE:
    case ENFILE:
        return StorageStatus::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
        return StorageStatus::AccessDenied;
    case ENOMEM:
        return StorageStatus::InsufficientMemory;
    case EROFS:
        return StorageStatus::DiskIsWriteProtected;
    // A used-up quota and a file size limit count as a full medium too, although the disk may
    // still have room.
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return StorageStatus::MediumFull;
    case EEXIST:
        return StorageStatus::FileAlreadyExists;
    case ESPIPE:
        return StorageStatus::SeekError;
    // These are the errors of file locking: a lock held elsewhere, a deadlock, or no locks left.
    case EAGAIN:
    case EDEADLK:
    case ENOLCK:
        return StorageStatus::LockViolation;
    case ENOMEDIUM:
        return StorageStatus::DeviceNotReady;
    case ETXTBSY:
    case EBUSY:
        return StorageStatus::ShareViolation;
    default:
        return fallback;
    }
}

} // namespace platform
