// A file written beside its target and renamed over it (see
// ReplacementFile.h).
#include "platform/files/ReplacementFile.h"

#include "platform/files/DescriptorWrite.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

namespace fs = std::filesystem;

// Enough to keep the number of writes small for a long document without
// holding it whole.
constexpr std::size_t BufferSize = 64 * 1024;

mode_t currentUmask()
{
    // umask tells the old mask only while setting a new one, so it is set to 0 and put back at
    // once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The file a write replaces: the end of a chain of symbolic links, so that
// the links stay links.
fs::path replacedFile(const fs::path& target)
{
    std::error_code error;
    // Only a link is resolved; any other name, or a link that cannot be resolved, is used as
    // given.
    if (fs::is_symlink(fs::symlink_status(target, error))) {
        const fs::path resolved = fs::weakly_canonical(target, error);
        if (!error)
            return resolved;
    }
    return target;
}

} // namespace

ReplacementFile::ReplacementFile(const fs::path& target) : m_target(replacedFile(target))
{
    // The mode for a new target: with a umask of 022 this is 0644. An existing file's own mode
    // takes its place below.
    mode_t mode = 0666 & ~currentUmask();
    struct stat info {};
    if (::stat(m_target.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) {
            m_openResult = FileOpenResult{FileProblem::NotRegularFile, 0};
            return;
        }
        // Renaming over a write-protected file would replace what its
        // owner protected; a program writing in place could not.
        if (!(info.st_mode & S_IWUSR) || ::access(m_target.c_str(), W_OK) != 0) {
            m_openResult = FileOpenResult{FileProblem::AccessDenied, EACCES};
            return;
        }
        // Drops the file type and keeps the permission, set-id and sticky bits: 0100640 becomes
        // 0640.
        mode = info.st_mode & 07777;
    } else if (errno != ENOENT) {
        m_openResult = FileOpenResult{errno == EACCES ? FileProblem::AccessDenied : FileProblem::Other, errno};
        return;
    }
    // The new file must be in the target's folder, since rename cannot cross file systems. A bare
    // file name has an empty parent, which stands for the current folder.
    const fs::path folder = m_target.parent_path().empty() ? fs::path(".") : m_target.parent_path();
    std::string pattern = (folder / ("." + m_target.filename().string() + ".XXXXXX")).string();
    // Writes the six unique characters into the pattern itself, which then is the temporary's
    // name: "a.txt" gives ".a.txt." and those six.
    const int descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor < 0) {
        const int error = errno;
        FileProblem problem = FileProblem::Other;
        if (error == ENOENT || error == ENOTDIR)
            problem = FileProblem::NotFound;
        else if (error == EACCES || error == EPERM || error == EROFS)
            problem = FileProblem::AccessDenied;
        m_openResult = FileOpenResult{problem, error};
        return;
    }
    m_temporary = pattern;
    m_descriptor = descriptor;
    // mkostemp creates the file with mode 0600, so the wanted mode is set here. If that fails,
    // isOpen() is still true, but write() and commit() refuse.
    if (::fchmod(m_descriptor, mode) != 0) {
        m_error = errno;
        m_failed = true;
    }
    m_buffer.reserve(BufferSize);
}

ReplacementFile::~ReplacementFile()
{
    discard();
}

// Can be called repeatedly: -1 and the empty name mark what is already gone. After a successful
// commit both are set, so the destructor removes nothing.
void ReplacementFile::discard()
{
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}

bool ReplacementFile::flushBuffer()
{
    if (!writeAll(m_descriptor, m_buffer)) {
        m_error = errno;
        m_failed = true;
        return false;
    }
    m_buffer.clear();
    return true;
}

bool ReplacementFile::write(std::string_view bytes)
{
    if (m_descriptor < 0 || m_failed)
        return false;
    // What is waiting goes out first, which keeps the bytes in order: with 60000 buffered, 10000
    // more would pass 65536, so the 60000 are written and the 10000 then buffered.
    if (m_buffer.size() + bytes.size() > BufferSize && !flushBuffer())
        return false;
    if (bytes.size() >= BufferSize) {
        m_buffer.assign(bytes);
        return flushBuffer();
    }
    m_buffer.append(bytes);
    return true;
}

bool ReplacementFile::commit()
{
    // The fsync comes before the rename, so the target's name never leads to data that has not
    // reached the disk.
    if (m_descriptor < 0 || m_failed || !flushBuffer() || ::fsync(m_descriptor) != 0) {
        // flushBuffer has already stored its errno and set m_failed; only a failed fsync still has
        // to be recorded.
        if (!m_failed && m_descriptor >= 0)
            m_error = errno;
        m_failed = true;
        discard();
        return false;
    }
    const int descriptor = m_descriptor;
    // Forgotten before the close, so that discard() cannot close the same number a second time
    // when close reports an error.
    m_descriptor = -1;
    if (::close(descriptor) != 0 || ::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        m_error = errno;
        m_failed = true;
        discard();
        return false;
    }
    // The temporary's name no longer exists; clearing it keeps the destructor from unlinking it.
    m_temporary.clear();
    return true;
}

} // namespace platform
