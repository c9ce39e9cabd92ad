// Creating, opening and recognising compound files on disk.

#include "platform/storage/CompoundFile.h"

#include "platform/storage/CompoundFileFormat.h"
#include "platform/storage/CompoundFileState.h"
#include "platform/storage/StorageMode.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::uint32_t RootFlags = StorageMode::AccessMask | StorageMode::ShareMask | StorageMode::Transacted
    | StorageMode::Priority | StorageMode::Create | StorageMode::NoScratch | StorageMode::NoSnapshot
    | StorageMode::DeleteOnRelease;

StorageStatus checkRootMode(std::uint32_t mode)
{
    if ((mode & StorageMode::AccessMask) == StorageMode::AccessMask)
        return StorageStatus::InvalidFlag;
    const std::uint32_t share = mode & StorageMode::ShareMask;
    // The share bits hold one number, not separate flags, so whatever lies above ShareDenyNone
    // names no sharing mode.
    if (share > StorageMode::ShareDenyNone)
        return StorageStatus::InvalidFlag;
    if (mode & ~RootFlags)
        return StorageStatus::InvalidFlag; // Convert and unknown bits
    return StorageStatus::Ok;
}

} // namespace

StorageStatus CompoundFile::create(const std::filesystem::path& path, std::uint32_t mode,
                                   std::shared_ptr<Storage>& root)
{
    StorageStatus status = checkRootMode(mode);
    if (isFailure(status))
        return status;
    // A new file has to be written, so read access is refused, and Priority with it, which open
    // takes for reading only.
    if ((mode & StorageMode::AccessMask) == StorageMode::Read || (mode & StorageMode::Priority))
        return StorageStatus::InvalidFlag;
    std::shared_ptr<CompoundFileState> file;
    if (isFailure(status = CompoundFileState::create(path, mode, file)))
        return status;
    try {
        // root is assigned only here, so on any failure the caller's pointer keeps its old value.
        root.reset(new Storage(std::move(file), nullptr, mode));
    } catch (const std::bad_alloc&) {
        return StorageStatus::InsufficientMemory;
    }
    return StorageStatus::Ok;
}

StorageStatus CompoundFile::createBeside(const std::filesystem::path& target, std::uint32_t mode,
                                         std::shared_ptr<Storage>& root, std::filesystem::path& created)
{
    // Create would replace a file that already has the drawn name; the loop below needs
    // FileAlreadyExists instead to draw again.
    if (mode & StorageMode::Create)
        return StorageStatus::InvalidFlag;
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    // sizeof counts the closing zero: 63 - 2 = 61, the index of the last of 62 characters.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof Letters - 2);
    StorageStatus status = StorageStatus::FileAlreadyExists;
    // Only a name already taken leads to another try; success or any other error ends the loop at
    // once, and a hundred taken names return FileAlreadyExists.
    for (int attempt = 0; attempt < 100 && status == StorageStatus::FileAlreadyExists; ++attempt) {
        std::string unique;
        for (int i = 0; i < 6; ++i)
            unique += Letters[pick(device)];
        created = CompoundFileState::temporaryName(target, unique);
        status = create(created, mode, root);
    }
    return status;
}

StorageStatus CompoundFile::open(const std::filesystem::path& path, std::uint32_t mode, std::shared_ptr<Storage>& root)
{
    StorageStatus status = checkRootMode(mode);
    if (isFailure(status))
        return status;
    if (mode & (StorageMode::Create | StorageMode::DeleteOnRelease))
        return StorageStatus::InvalidFlag;
    if ((mode & StorageMode::Priority) && (mode & StorageMode::AccessMask) != StorageMode::Read)
        return StorageStatus::InvalidFlag;
    // create accepts an empty path for a temporary file; here there is nothing to open.
    if (path.empty())
        return StorageStatus::InvalidName;
    std::shared_ptr<CompoundFileState> file;
    if (isFailure(status = CompoundFileState::open(path, mode, file)))
        return status;
    try {
        root.reset(new Storage(std::move(file), nullptr, mode));
    } catch (const std::bad_alloc&) {
        return StorageStatus::InsufficientMemory;
    }
    return StorageStatus::Ok;
}

StorageStatus CompoundFile::isCompoundFile(const std::filesystem::path& path)
{
    // Non-blocking: a FIFO at the path must not hang the test.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        // ENOENT covers both a missing file and a missing folder. For "a/b" without "a" the answer
        // is PathNotFound; a bare name has an empty parent and goes on to the general mapping.
        if (error == ENOENT) {
            std::error_code ignored;
            const std::filesystem::path parent = path.parent_path();
            if (!parent.empty() && !std::filesystem::is_directory(parent, ignored))
                return StorageStatus::PathNotFound;
        }
        return storageStatusFromErrno(error, StorageStatus::ReadFault);
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const bool folder = S_ISDIR(info.st_mode);
        ::close(fd);
        // A folder opens for reading without error, so it is told apart here; a FIFO or a device
        // is merely no compound file.
        return folder ? StorageStatus::AccessDenied : StorageStatus::False;
    }
    std::uint8_t header[CompoundFileFormat::HeaderSize];
    std::size_t done = 0;
    // One read may bring fewer bytes than asked for, so reading goes on until the header is full
    // or the file ends.
    while (done < sizeof header) {
        const ssize_t got = ::read(fd, header + done, sizeof header - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            return storageStatusFromErrno(error, StorageStatus::ReadFault);
        }
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    // The length comes first: with a short file the rest of header was never filled. 511 bytes
    // give False even with the right signature.
    if (done < sizeof header
        || std::memcmp(header, CompoundFileFormat::Signature, sizeof CompoundFileFormat::Signature) != 0)
        return StorageStatus::False;
    // Only the signature was compared, so open can still refuse the file.
    return StorageStatus::Ok;
}

} // namespace platform
