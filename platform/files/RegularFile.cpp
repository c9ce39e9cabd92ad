// Opening regular files only, without blocking (see RegularFile.h).
#include "platform/files/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Gives the kind for a refusal message; a regular file has no case of its own and comes out as
// unknown.
std::filesystem::file_type typeOf(mode_t mode)
{
    using std::filesystem::file_type;
    if (S_ISDIR(mode))
        return file_type::directory;
    if (S_ISFIFO(mode))
        return file_type::fifo;
    if (S_ISCHR(mode))
        return file_type::character;
    if (S_ISBLK(mode))
        return file_type::block;
    if (S_ISSOCK(mode))
        return file_type::socket;
    return file_type::unknown;
}

// Sorts an errno into the few problems that have wording of their own. The number is kept as well,
// because fileProblemReason needs it to describe Other.
FileOpenResult failure(int error)
{
    FileOpenResult result;
    result.error = error;
    switch (error) {
    case ENOENT:
        result.problem = FileProblem::NotFound;
        break;
    case EACCES:
    case EPERM:
        result.problem = FileProblem::AccessDenied;
        break;
    case ELOOP:
        result.problem = FileProblem::LinkLoop;
        break;
    case EISDIR:
    case ENXIO: // a FIFO opened for writing with no reader, a device with none behind it
        result.problem = FileProblem::NotRegularFile;
        break;
    default:
        result.problem = FileProblem::Other;
        break;
    }
    return result;
}

} // namespace

FileOpenResult openRegularFile(const std::filesystem::path& path, int flags, int& descriptor, unsigned permissions)
{
    // Set before anything can fail, so every early return leaves -1 and callers can tell from the
    // descriptor alone whether there is something to close.
    descriptor = -1;
    int opened;
    do {
        // A signal can interrupt the open before it has done anything, so EINTR means trying
        // again, not a failure.
        opened = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, static_cast<mode_t>(permissions));
    } while (opened < 0 && errno == EINTR);
    if (opened < 0) {
        // The errno is taken at once, before the stat below can overwrite it.
        FileOpenResult result = failure(errno);
        // What stands there instead, for the message (a folder opened for
        // writing, a FIFO without a reader).
        struct stat info {};
        // This second look at the path only fills in the type for the message; it does not change
        // the refusal, and if it fails the type stays unknown.
        if (result.problem == FileProblem::NotRegularFile && ::stat(path.c_str(), &info) == 0)
            result.type = typeOf(info.st_mode);
        return result;
    }
    struct stat info {};
    // Asks the open descriptor, not the path, so the answer is about the very file that was opened
    // even if the name has since come to mean another.
    if (::fstat(opened, &info) != 0) {
        // Saved first, because close may set errno itself.
        const int error = errno;
        ::close(opened);
        return failure(error);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(opened);
        // The open itself succeeded, so there is no errno to report and the error stays 0.
        FileOpenResult result;
        result.problem = FileProblem::NotRegularFile;
        result.type = typeOf(info.st_mode);
        return result;
    }
    // Plain reads and writes of a regular file expect a blocking descriptor.
    const int status = ::fcntl(opened, F_GETFL);
    // Only the one flag is cleared; others the caller asked for, such as O_APPEND, stay set.
    if (status >= 0)
        ::fcntl(opened, F_SETFL, status & ~O_NONBLOCK);
    // From here on the caller owns the descriptor and must close it.
    descriptor = opened;
    return {};
}

FileOpenResult checkReadableFile(const std::filesystem::path& path)
{
    int descriptor = -1;
    // Tells only how things stand at this moment; a later open can still fail and needs its own
    // check.
    const FileOpenResult result = openRegularFile(path, O_RDONLY, descriptor);
    if (descriptor >= 0)
        ::close(descriptor);
    return result;
}

std::string fileProblemReason(const FileOpenResult& result)
{
    switch (result.problem) {
    case FileProblem::None:
        return {};
    case FileProblem::NotFound:
        return "it does not exist";
    case FileProblem::NotRegularFile:
        switch (result.type) {
        case std::filesystem::file_type::directory:
            return "it is a folder, not a file";
        case std::filesystem::file_type::fifo:
            return "it is a FIFO (a named pipe), not a file";
        case std::filesystem::file_type::character:
        case std::filesystem::file_type::block:
            return "it is a device, not a file";
        case std::filesystem::file_type::socket:
            return "it is a socket, not a file";
        // Also the answer when the type was never filled in, as in the refusal made by
        // ReplacementFile.
        default:
            return "it is not a regular file";
        }
    case FileProblem::AccessDenied:
        return "permission denied";
    case FileProblem::LinkLoop:
        return "its symbolic links form a loop";
    case FileProblem::Other:
        break;
    }
    // The system's words for the rest, in English whatever the user's
    // language, as every other message of the program is.
    const char* description = ::strerrordesc_np(result.error);
    // The description is null for a number the system does not know; the text is then "error " and
    // the number.
    std::string reason = description ? description : "error " + std::to_string(result.error);
    // The reason continues a sentence, so a leading capital is lowered: "No space left on device"
    // becomes "no space left on device".
    if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z')
        reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
    return reason;
}

} // namespace platform
