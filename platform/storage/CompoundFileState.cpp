// An open compound file and its atomic saving (see CompoundFileState.h).

#include "platform/storage/CompoundFileState.h"

#include "platform/storage/CompoundFileFormat.h"
#include "platform/storage/CompoundFileReader.h"
#include "platform/storage/CompoundFileWriter.h"
#include "platform/storage/FileShareLock.h"
#include "platform/storage/StorageMode.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <new>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// A save renames a new file into place, so an open may find that the file
// it opened is no longer the one at the path; it tries again this often.
constexpr int OpenAttempts = 16;

StorageStatus statusOfMissing(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::path parent = path.parent_path();
    if (!parent.empty() && !std::filesystem::is_directory(parent, error))
        return StorageStatus::PathNotFound;
    return StorageStatus::FileNotFound;
}

StorageStatus openFailure(int error, const std::filesystem::path& path)
{
    if (error == ENOENT)
        return statusOfMissing(path);
    return storageStatusFromErrno(error, StorageStatus::AccessDenied);
}

bool writesFile(std::uint32_t mode)
{
    return (mode & StorageMode::AccessMask) != StorageMode::Read;
}

bool sameFile(int fd, const std::filesystem::path& path)
{
    struct stat opened {};
    struct stat current {};
    if (fstat(fd, &opened) != 0 || stat(path.c_str(), &current) != 0)
        return false;
    return opened.st_dev == current.st_dev && opened.st_ino == current.st_ino;
}

// Opens `path` and takes the sharing locks of `mode` on it, making sure the
// locks sit on the file that is at the path now.
StorageStatus openLocked(const std::filesystem::path& path, int flags, std::uint32_t mode, int& fdOut)
{
    for (int attempt = 0; attempt < OpenAttempts; ++attempt) {
        // Non-blocking, so that a FIFO or a device at the path cannot hang
        // the open before it is found not to be a regular file (regular
        // files ignore the flag).
        const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
        if (fd < 0)
            return openFailure(errno, path);
        struct stat info {};
        if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd);
            return StorageStatus::AccessDenied;
        }
        StorageStatus status = FileShareLock::acquire(fd, mode);
        if (isFailure(status)) {
            ::close(fd);
            return status;
        }
        if (sameFile(fd, path)) {
            fdOut = fd;
            return StorageStatus::Ok;
        }
        ::close(fd);
    }
    return StorageStatus::ShareViolation;
}

StorageStatus writeAll(int fd, const std::uint8_t* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return storageStatusFromErrno(errno, StorageStatus::WriteFault);
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return StorageStatus::Ok;
}

// The whole file, read with as few calls as the system allows, into a
// buffer that is not first filled with zeros.
struct FileBytes {
    std::unique_ptr<std::uint8_t[]> data;
    std::size_t size = 0;
};

StorageStatus readAll(int fd, FileBytes& bytes)
{
    struct stat info {};
    if (fstat(fd, &info) != 0)
        return storageStatusFromErrno(errno, StorageStatus::ReadFault);
    const auto capacity = static_cast<std::size_t>(info.st_size);
    bytes.data.reset(new (std::nothrow) std::uint8_t[capacity > 0 ? capacity : 1]);
    if (!bytes.data)
        return StorageStatus::InsufficientMemory;
    std::size_t done = 0;
    while (done < capacity) {
        const ssize_t got = ::pread(fd, bytes.data.get() + done, capacity - done, static_cast<off_t>(done));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return storageStatusFromErrno(errno, StorageStatus::ReadFault);
        }
        if (got == 0)
            break; // the file shrank under us; what is there is read
        done += static_cast<std::size_t>(got);
    }
    bytes.size = done;
    return StorageStatus::Ok;
}

void syncFolder(const std::filesystem::path& file)
{
    std::filesystem::path folder = file.parent_path();
    if (folder.empty())
        folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::filesystem::path resolvedPath(const std::filesystem::path& path)
{
    // Saving renames a new file into place; through a symbolic link that
    // would replace the link, so work on the file it points to.
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error)
        absolute = path;
    if (std::filesystem::is_symlink(absolute, error)) {
        std::filesystem::path target = std::filesystem::canonical(absolute, error);
        if (!error)
            return target;
    }
    return absolute;
}

// The name of the file a save writes before renaming it over `path`.
constexpr const char* TemporarySuffix = ".tmp-";
constexpr std::size_t TemporaryUniquePart = 6; // the XXXXXX of mkostemp

// Whether `name` is `prefix` followed by the unique part, and that by any
// number of further temporary suffixes: a save into a temporary of its own
// (a Save As writes its new file as a temporary of the target, and that
// file's commit makes one of its own) leaves names of that form.
bool isTemporaryName(const std::string& name, const std::string& prefix)
{
    if (name.compare(0, prefix.size(), prefix) != 0)
        return false;
    std::size_t position = prefix.size();
    for (;;) {
        if (name.size() < position + TemporaryUniquePart)
            return false;
        position += TemporaryUniquePart;
        if (position == name.size())
            return true;
        const std::string_view suffix(TemporarySuffix);
        if (name.compare(position, suffix.size(), suffix) != 0)
            return false;
        position += suffix.size();
    }
}

// Removes what saves that were cut short (a crash, a kill) left beside
// `path`. Only an open that writes and denies writing to every other open
// calls this: no other save of the file can be under way then. A Save As
// into the file comes from an open of another file, though: its temporary
// holds the sharing locks of its open while it is written, and one that is
// held is left alone.
void removeStaleTemporaries(const std::filesystem::path& path)
{
    const std::string prefix = path.filename().string() + TemporarySuffix;
    std::error_code error;
    std::filesystem::path folder = path.parent_path();
    if (folder.empty())
        folder = ".";
    std::filesystem::directory_iterator it(folder, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!isTemporaryName(name, prefix) || !it->is_regular_file(error) || it->is_symlink(error))
            continue;
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            continue;
        if (!FileShareLock::isHeldElsewhere(fd))
            ::unlink(it->path().c_str());
        ::close(fd);
    }
}

bool deniesOtherWriters(std::uint32_t mode)
{
    const std::uint32_t share = mode & StorageMode::ShareMask;
    return writesFile(mode) && (share == StorageMode::ShareExclusive || share == StorageMode::ShareDenyWrite);
}

std::shared_ptr<StorageNode> emptyRoot()
{
    auto root = std::make_shared<StorageNode>();
    root->type = ElementType::Storage;
    root->isRoot = true;
    root->name = u"Root Entry";
    return root;
}

} // namespace

std::filesystem::path CompoundFileState::temporaryName(const std::filesystem::path& path, const std::string& unique)
{
    return path.parent_path() / (path.filename().string() + TemporarySuffix + unique.substr(0, TemporaryUniquePart));
}

CompoundFileState::CompoundFileState(std::filesystem::path path, int fd, std::uint32_t mode)
    : m_path(std::move(path)), m_fd(fd), m_mode(mode)
{
}

CompoundFileState::~CompoundFileState()
{
    if (m_mode & StorageMode::DeleteOnRelease) {
        ::unlink(m_path.c_str());
    } else if (!isTransacted() && m_changed && isWritable()) {
        save(); // nobody is left to hear of a failure
    }
    if (m_fd >= 0)
        ::close(m_fd);
}

bool CompoundFileState::isWritable() const
{
    return writesFile(m_mode);
}

bool CompoundFileState::isTransacted() const
{
    return (m_mode & StorageMode::Transacted) != 0;
}

StorageStatus CompoundFileState::open(const std::filesystem::path& pathGiven, std::uint32_t mode,
                                      std::shared_ptr<CompoundFileState>& file)
{
    const std::filesystem::path path = resolvedPath(pathGiven);
    int fd = -1;
    StorageStatus status = openLocked(path, writesFile(mode) ? O_RDWR : O_RDONLY, mode, fd);
    if (isFailure(status))
        return status;
    std::shared_ptr<CompoundFileState> opened(new (std::nothrow) CompoundFileState(path, fd, mode));
    if (!opened) {
        ::close(fd);
        return StorageStatus::InsufficientMemory;
    }
    status = opened->load();
    if (isFailure(status))
        return status;
    if (deniesOtherWriters(mode))
        removeStaleTemporaries(path);
    file = std::move(opened);
    return StorageStatus::Ok;
}

StorageStatus CompoundFileState::create(const std::filesystem::path& pathGiven, std::uint32_t mode,
                                        std::shared_ptr<CompoundFileState>& file)
{
    std::filesystem::path path;
    int fd = -1;
    bool fresh = false;
    if (pathGiven.empty()) {
        // A file of our own in the temporary folder.
        std::error_code error;
        std::filesystem::path folder = std::filesystem::temp_directory_path(error);
        if (error)
            folder = "/tmp";
        std::string name = (folder / "homelex-XXXXXX").string();
        fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0)
            return openFailure(errno, folder / "x");
        path = name;
        StorageStatus status = FileShareLock::acquire(fd, mode);
        if (isFailure(status)) {
            ::close(fd);
            ::unlink(path.c_str());
            return status;
        }
        fresh = true;
    } else {
        path = resolvedPath(pathGiven);
        for (int attempt = 0; attempt < OpenAttempts && fd < 0; ++attempt) {
            fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) {
                StorageStatus status = FileShareLock::acquire(fd, mode);
                if (isFailure(status)) {
                    ::close(fd);
                    ::unlink(path.c_str());
                    return status;
                }
                fresh = true;
                break;
            }
            if (errno != EEXIST)
                return openFailure(errno, path);
            if (!(mode & StorageMode::Create))
                return StorageStatus::FileAlreadyExists;
            StorageStatus status = openLocked(path, O_RDWR, mode, fd);
            if (status == StorageStatus::FileNotFound)
                continue; // removed meanwhile: create it after all
            if (isFailure(status))
                return status;
        }
        if (fd < 0)
            return StorageStatus::ShareViolation;
    }

    std::shared_ptr<CompoundFileState> created(new (std::nothrow) CompoundFileState(path, fd, mode));
    if (!created) {
        ::close(fd);
        if (fresh)
            ::unlink(path.c_str());
        return StorageStatus::InsufficientMemory;
    }
    created->m_root = emptyRoot();
    // The file exists and holds an empty compound file from now on: a new
    // file is written in place (nobody else knows it), an existing one is
    // replaced atomically.
    StorageStatus status = fresh ? created->writeFresh() : created->save();
    if (isFailure(status)) {
        if (fresh)
            ::unlink(path.c_str());
        created->m_mode &= ~StorageMode::DeleteOnRelease;
        created->m_changed = false;
        return status;
    }
    if (!pathGiven.empty() && deniesOtherWriters(mode))
        removeStaleTemporaries(path);
    file = std::move(created);
    return StorageStatus::Ok;
}

StorageStatus CompoundFileState::load()
{
    // A file that does not start as a compound file is refused before the
    // whole of it (a film picked by mistake, say) is read into memory.
    std::uint8_t signature[sizeof CompoundFileFormat::Signature] {};
    ssize_t got;
    do {
        got = ::pread(m_fd, signature, sizeof signature, 0);
    } while (got < 0 && errno == EINTR);
    if (got < 0)
        return storageStatusFromErrno(errno, StorageStatus::ReadFault);
    if (static_cast<std::size_t>(got) < sizeof signature
        || std::memcmp(signature, CompoundFileFormat::Signature, sizeof signature) != 0)
        return StorageStatus::InvalidHeader;

    FileBytes bytes;
    StorageStatus status = readAll(m_fd, bytes);
    if (isFailure(status))
        return status;
    std::shared_ptr<StorageNode> root;
    status = CompoundFileReader::read(bytes.data.get(), bytes.size, root);
    if (isFailure(status))
        return status;
    m_root = std::move(root);
    m_changed = false;
    return StorageStatus::Ok;
}

StorageStatus CompoundFileState::writeFresh()
{
    std::vector<std::uint8_t> bytes;
    StorageStatus status = CompoundFileWriter::write(*m_root, bytes);
    if (isFailure(status))
        return status;
    status = writeAll(m_fd, bytes.data(), bytes.size());
    if (isFailure(status))
        return status;
    if (!(m_mode & StorageMode::DeleteOnRelease)) {
        if (::fsync(m_fd) != 0)
            return storageStatusFromErrno(errno, StorageStatus::WriteFault);
        syncFolder(m_path);
    }
    m_changed = false;
    return StorageStatus::Ok;
}

StorageStatus CompoundFileState::save()
{
    std::vector<std::uint8_t> bytes;
    StorageStatus status = CompoundFileWriter::write(*m_root, bytes);
    if (isFailure(status))
        return status;

    std::string temporary = m_path.string() + TemporarySuffix + std::string(TemporaryUniquePart, 'X');
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return storageStatusFromErrno(errno, StorageStatus::WriteFault);
    auto fail = [&](StorageStatus failure) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return failure;
    };
    // The new file keeps the permissions of the one it replaces, and takes
    // this open's locks before a byte is written: a temporary that is held
    // is known to be in work, not left by a save that was cut short.
    struct stat info {};
    if (fstat(m_fd, &info) == 0)
        ::fchmod(fd, info.st_mode & 07777);
    status = FileShareLock::apply(fd, m_mode);
    if (isFailure(status))
        return fail(status);
    status = writeAll(fd, bytes.data(), bytes.size());
    if (isFailure(status))
        return fail(status);
    if (::fsync(fd) != 0)
        return fail(storageStatusFromErrno(errno, StorageStatus::WriteFault));
    if (::rename(temporary.c_str(), m_path.c_str()) != 0)
        return fail(storageStatusFromErrno(errno, StorageStatus::WriteFault));
    syncFolder(m_path);
    ::close(m_fd);
    m_fd = fd;
    m_changed = false;
    return StorageStatus::Ok;
}

StorageStatus CompoundFileState::saveScratch()
{
    std::vector<std::uint8_t> bytes;
    StorageStatus status = CompoundFileWriter::write(*m_root, bytes);
    if (isFailure(status))
        return status;
    if (::lseek(m_fd, 0, SEEK_SET) != 0)
        return storageStatusFromErrno(errno, StorageStatus::WriteFault);
    status = writeAll(m_fd, bytes.data(), bytes.size());
    if (isFailure(status))
        return status;
    if (::ftruncate(m_fd, static_cast<off_t>(bytes.size())) != 0)
        return storageStatusFromErrno(errno, StorageStatus::WriteFault);
    m_changed = false;
    return StorageStatus::Ok;
}

StorageStatus CompoundFileState::commit()
{
    if (!isWritable() || !m_changed)
        return StorageStatus::Ok;
    if (m_mode & StorageMode::DeleteOnRelease) {
        // Nobody reads a scratch file but a revert of its own transaction:
        // a direct one is never written again, a transacted one in place.
        return isTransacted() ? saveScratch() : StorageStatus::Ok;
    }
    return save();
}

StorageStatus CompoundFileState::revert()
{
    if (!isTransacted())
        return StorageStatus::Ok;
    StorageStatus status = load();
    if (isSuccess(status))
        ++m_generation;
    return status;
}

void CompoundFileState::handleReleased()
{
    if (!isTransacted() && m_changed)
        commit();
}

} // namespace platform
