// Reading bytes held in memory by offset (see MemoryByteSource.h).

#include "platform/storage/MemoryByteSource.h"

#include <algorithm>
#include <cstring>

namespace platform {

StorageStatus MemoryByteSource::readAt(std::uint64_t offset, void* buffer, std::size_t count, std::size_t& got) const
{
    got = 0;
    if (offset >= m_size)
        return StorageStatus::Ok;
    got = static_cast<std::size_t>(std::min<std::uint64_t>(count, m_size - offset));
    if (got > 0)
        std::memcpy(buffer, m_bytes + offset, got);
    return StorageStatus::Ok;
}

StorageStatus MemoryByteSource::size(std::uint64_t& size) const
{
    size = m_size;
    return StorageStatus::Ok;
}

} // namespace platform
