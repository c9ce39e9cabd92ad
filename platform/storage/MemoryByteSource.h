// Bytes in memory as the source of a compound file: a file image that a
// caller holds (the reader's in-memory entry point).
#pragma once

#include "platform/storage/ByteSource.h"

#include <memory>

namespace platform {

class MemoryByteSource final : public ByteSource {
public:
    // `owner`, when given, keeps the bytes alive for as long as the source
    // lives; otherwise the caller does.
    MemoryByteSource(const std::uint8_t* bytes, std::size_t size, std::shared_ptr<const void> owner = {})
        : m_bytes(bytes), m_size(size), m_owner(std::move(owner))
    {}

    StorageStatus readAt(std::uint64_t offset, void* buffer, std::size_t count, std::size_t& got) const override;
    StorageStatus size(std::uint64_t& size) const override;

private:
    const std::uint8_t* m_bytes;
    std::size_t m_size;
    std::shared_ptr<const void> m_owner;
};

} // namespace platform
