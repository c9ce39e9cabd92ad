// Reading a file's bytes by offset, from its mapping or with pread (see
// FileByteSource.h).

#include "platform/storage/FileByteSource.h"

#include "platform/storage/BusErrorGuard.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

FileByteSource::FileByteSource(int fd) : m_fd(fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0)
        return;
    if (static_cast<std::uint64_t>(info.st_size) > std::numeric_limits<std::size_t>::max()
        || !BusErrorGuard::isAvailable())
        return;
    const auto size = static_cast<std::size_t>(info.st_size);
    void* mapping = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
    if (mapping == MAP_FAILED)
        return; // pread it is
    m_mapping = static_cast<const unsigned char*>(mapping);
    m_mappedSize = size;
}

FileByteSource::~FileByteSource()
{
    if (m_mapping)
        ::munmap(const_cast<unsigned char*>(m_mapping), m_mappedSize);
    if (m_fd >= 0)
        ::close(m_fd);
}

StorageStatus FileByteSource::readAt(std::uint64_t offset, void* buffer, std::size_t count, std::size_t& got) const
{
    got = 0;
    if (m_mapping && offset < m_mappedSize && count <= m_mappedSize - offset) {
        if (BusErrorGuard::copy(buffer, m_mapping + offset, count, m_mapping, m_mapping + m_mappedSize)) {
            got = count;
            return StorageStatus::Ok;
        }
        // The file lost pages under the mapping: the file itself says what
        // it holds now.
    }
    return readFromFile(offset, buffer, count, got);
}

StorageStatus FileByteSource::readFromFile(std::uint64_t offset, void* buffer, std::size_t count,
                                           std::size_t& got) const
{
    got = 0;
    auto* target = static_cast<unsigned char*>(buffer);
    while (got < count) {
        const std::uint64_t at = offset + got;
        if (at > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()))
            break; // no file reaches that far
        const ssize_t read = ::pread(m_fd, target + got, count - got, static_cast<off_t>(at));
        if (read < 0) {
            if (errno == EINTR)
                continue;
            return storageStatusFromErrno(errno, StorageStatus::ReadFault);
        }
        if (read == 0)
            break;
        got += static_cast<std::size_t>(read);
    }
    return StorageStatus::Ok;
}

StorageStatus FileByteSource::size(std::uint64_t& size) const
{
    struct stat info {};
    if (::fstat(m_fd, &info) != 0)
        return storageStatusFromErrno(errno, StorageStatus::ReadFault);
    size = static_cast<std::uint64_t>(info.st_size);
    return StorageStatus::Ok;
}

} // namespace platform
