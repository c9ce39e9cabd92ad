// Reading a whole file (see WholeFile.h).
#include "platform/files/WholeFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool readWholeFile(const std::filesystem::path& file, std::string& text, FileOpenResult* problem)
{
    text.clear();
    int descriptor = -1;
    const FileOpenResult opened = openRegularFile(file, O_RDONLY, descriptor);
    if (problem)
        *problem = opened;
    if (!opened.ok())
        return false;
    // Straight into the text, sized once from the file's length, so that a
    // large file costs its own size in memory and no more.
    struct stat info {};
    std::size_t expected = 0;
    if (::fstat(descriptor, &info) == 0 && info.st_size > 0)
        expected = static_cast<std::size_t>(info.st_size);
    std::size_t done = 0;
    text.resize(expected + 1); // one byte more shows the end without a second read
    for (;;) {
        if (done == text.size())
            text.resize(text.size() + text.size() / 2 + 8192); // the file grew meanwhile
        const ssize_t count = ::read(descriptor, text.data() + done, text.size() - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            const int error = errno;
            ::close(descriptor);
            text.clear();
            text.shrink_to_fit();
            if (problem)
                *problem = FileOpenResult{FileProblem::Other, error};
            return false;
        }
        if (count == 0)
            break;
        done += static_cast<std::size_t>(count);
    }
    ::close(descriptor);
    text.resize(done);
    return true;
}

} // namespace platform
