// Plain binary file access for the readers of older data files.
#include "document/LegacyBytes.h"

#include "platform/files/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace legacy {

bool File::open(const std::filesystem::path& path)
{
    close();
    // Only a regular file, and without waiting on a FIFO put at the path.
    int descriptor = -1;
    const platform::FileOpenResult opened = platform::openRegularFile(path, O_RDONLY, descriptor);
    if (!opened.ok()) {
        m_error = opened.error ? opened.error : EINVAL;
        return false;
    }
    m_file = ::fdopen(descriptor, "rb");
    if (!m_file) {
        m_error = errno ? errno : ENOMEM;
        ::close(descriptor);
        return false;
    }
    m_error = 0;
    return true;
}

void File::close()
{
    if (m_file)
        std::fclose(m_file);
    m_file = nullptr;
}

int64_t File::length()
{
    if (!m_file)
        return -1;
    const long here = std::ftell(m_file);
    if (here < 0 || std::fseek(m_file, 0, SEEK_END) != 0) {
        m_error = errno;
        return -1;
    }
    const long end = std::ftell(m_file);
    if (end < 0 || std::fseek(m_file, here, SEEK_SET) != 0) {
        m_error = errno;
        return -1;
    }
    return end;
}

bool File::seek(int64_t position)
{
    if (!m_file || position < 0 || std::fseek(m_file, static_cast<long>(position), SEEK_SET) != 0) {
        m_error = m_file ? (errno ? errno : EINVAL) : EBADF;
        return false;
    }
    return true;
}

int64_t File::position()
{
    return m_file ? std::ftell(m_file) : -1;
}

size_t File::read(void* buffer, size_t count)
{
    m_error = 0;
    if (!m_file) {
        m_error = EBADF;
        return 0;
    }
    const size_t got = std::fread(buffer, 1, count, m_file);
    if (got < count && std::ferror(m_file)) {
        m_error = errno ? errno : EIO;
        std::clearerr(m_file);
    }
    return got;
}

} // namespace legacy
