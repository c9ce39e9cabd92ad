// An open compound file and its atomic saving (see CompoundFileState.h).

#include "platform/storage/CompoundFileState.h"

#include "platform/storage/CompoundFileFormat.h"
#include "platform/storage/CompoundFileReader.h"
#include "platform/storage/CompoundFileWriter.h"
#include "platform/storage/FileByteSource.h"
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

// The descriptor as the source of the file's bytes; the descriptor is
// closed when that fails.
StorageStatus makeSource(int fd, std::shared_ptr<FileByteSource>& source)
{
    FileByteSource* made = new (std::nothrow) FileByteSource(fd);
    if (!made) {
        ::close(fd);
        return StorageStatus::InsufficientMemory;
    }
    try {
        source.reset(made); // deletes `made`, and so closes the descriptor, when it throws
    } catch (const std::bad_alloc&) {
        return StorageStatus::InsufficientMemory;
    }
    return StorageStatus::Ok;
}

// After a save wrote the tree out: each stream reads its bytes where the
// save put them. InsufficientMemory when some could not move; those stay
// where they were, which still holds their bytes.
StorageStatus moveStreams(const std::vector<CompoundFileWriter::StreamPlacement>& placements,
                          const std::shared_ptr<const ByteSource>& source)
{
    StorageStatus result = StorageStatus::Ok;
    for (const CompoundFileWriter::StreamPlacement& placement : placements) {
        // The writer sees the tree as const; it is this file's own.
        StreamContent& content = const_cast<StorageNode*>(placement.stream)->content;
        if (isFailure(content.moveTo(source, placement.offset)))
            result = StorageStatus::InsufficientMemory;
    }
    return result;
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

CompoundFileState::CompoundFileState(std::filesystem::path path, std::shared_ptr<FileByteSource> source,
                                     std::uint32_t mode)
    : m_path(std::move(path)), m_source(std::move(source)), m_mode(mode)
{}

int CompoundFileState::fd() const
{
    return m_source->fd();
}

CompoundFileState::~CompoundFileState()
{
    if (m_mode & StorageMode::DeleteOnRelease) {
        ::unlink(m_path.c_str());
    } else if (!isTransacted() && m_changed && isWritable()) {
        save(); // nobody is left to hear of a failure
    }
    // The descriptor closes with the source, when nothing reads from it.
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
    std::shared_ptr<FileByteSource> source;
    if (isFailure(status = makeSource(fd, source)))
        return status;
    std::shared_ptr<CompoundFileState> opened(new (std::nothrow) CompoundFileState(path, std::move(source), mode));
    if (!opened)
        return StorageStatus::InsufficientMemory;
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

    std::shared_ptr<FileByteSource> source;
    StorageStatus status = makeSource(fd, source);
    std::shared_ptr<CompoundFileState> created;
    if (isSuccess(status)) {
        created.reset(new (std::nothrow) CompoundFileState(path, std::move(source), mode));
        if (!created)
            status = StorageStatus::InsufficientMemory;
    }
    if (isFailure(status)) {
        if (fresh)
            ::unlink(path.c_str());
        return status;
    }
    created->m_root = emptyRoot();
    // The file exists and holds an empty compound file from now on: a new
    // file is written in place (nobody else knows it), an existing one is
    // replaced atomically.
    status = fresh ? created->writeFresh() : created->save();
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
    // A file that does not start as a compound file is refused before
    // anything else of it (a film picked by mistake, say) is read.
    std::uint8_t signature[sizeof CompoundFileFormat::Signature]{};
    std::size_t got = 0;
    StorageStatus status = m_source->readAt(0, signature, sizeof signature, got);
    if (isFailure(status))
        return status;
    if (got < sizeof signature || std::memcmp(signature, CompoundFileFormat::Signature, sizeof signature) != 0)
        return StorageStatus::InvalidHeader;

    std::shared_ptr<StorageNode> root;
    status = CompoundFileReader::read(m_source, root);
    if (isFailure(status))
        return status;
    m_root = std::move(root);
    m_changed = false;
    return StorageStatus::Ok;
}

StorageStatus CompoundFileState::writeFresh()
{
    StorageStatus status = CompoundFileWriter::write(*m_root, fd(), false);
    if (isFailure(status))
        return status;
    if (!(m_mode & StorageMode::DeleteOnRelease)) {
        if (::fsync(fd()) != 0)
            return storageStatusFromErrno(errno, StorageStatus::WriteFault);
        syncFolder(m_path);
    }
    m_changed = false;
    return StorageStatus::Ok;
}

StorageStatus CompoundFileState::save()
{
    // A scratch file is never read after a crash: it needs no flush.
    const bool durable = !(m_mode & StorageMode::DeleteOnRelease);
    std::string temporary = m_path.string() + TemporarySuffix + std::string(TemporaryUniquePart, 'X');
    const int newFd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (newFd < 0)
        return storageStatusFromErrno(errno, StorageStatus::WriteFault);
    auto fail = [&](StorageStatus failure) {
        ::close(newFd);
        ::unlink(temporary.c_str());
        return failure;
    };
    // The new file keeps the permissions of the one it replaces, and takes
    // this open's locks before a byte is written: a temporary that is held
    // is known to be in work, not left by a save that was cut short.
    struct stat info {};
    if (fstat(fd(), &info) == 0)
        ::fchmod(newFd, info.st_mode & 07777);
    StorageStatus status = FileShareLock::apply(newFd, m_mode);
    if (isFailure(status))
        return fail(status);
    // The streams go into the new file straight from where they lie: the
    // old file (which this one replaces only once it is whole) or memory.
    std::vector<CompoundFileWriter::StreamPlacement> placements;
    status = CompoundFileWriter::write(*m_root, newFd, durable, &placements);
    if (isFailure(status))
        return fail(status);
    if (durable && ::fsync(newFd) != 0)
        return fail(storageStatusFromErrno(errno, StorageStatus::WriteFault));
    // The source of the new file, made now that the file is whole, so that
    // it maps all of it. It owns the descriptor from here on.
    std::shared_ptr<FileByteSource> written;
    if (isFailure(status = makeSource(newFd, written))) {
        ::unlink(temporary.c_str());
        return status;
    }
    if (::rename(temporary.c_str(), m_path.c_str()) != 0) {
        status = storageStatusFromErrno(errno, StorageStatus::WriteFault);
        written.reset();
        ::unlink(temporary.c_str());
        return status;
    }
    if (durable)
        syncFolder(m_path);
    // The streams read from the new file from now on; the old one closes
    // when no stream needs it any more (at once, unless memory ran out).
    moveStreams(placements, written);
    m_source = std::move(written);
    m_changed = false;
    return StorageStatus::Ok;
}

StorageStatus CompoundFileState::commit()
{
    if (!isWritable() || !m_changed)
        return StorageStatus::Ok;
    // Nobody reads a scratch file but a revert of its own transaction: a
    // direct one is never written again.
    if ((m_mode & StorageMode::DeleteOnRelease) && !isTransacted())
        return StorageStatus::Ok;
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
