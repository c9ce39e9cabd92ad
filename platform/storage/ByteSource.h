// Where the bytes of an open compound file come from: the file itself, or
// bytes already in memory. The reader takes the file's structures from it,
// and streams that have not been changed read their bytes from it on
// demand, straight into the caller's buffer.
//
// A source only reads; writing a file is the business of the file's state.
#pragma once

#include "platform/storage/StorageStatus.h"

#include <cstddef>
#include <cstdint>

namespace platform {

class ByteSource {
public:
    virtual ~ByteSource() = default;

    // Reads up to `count` bytes at `offset` into `buffer`. `got` is less than
    // `count` only where the bytes end (0 at or past the end).
    virtual StorageStatus readAt(std::uint64_t offset, void* buffer, std::size_t count, std::size_t& got) const = 0;
    // How many bytes there are now.
    virtual StorageStatus size(std::uint64_t& size) const = 0;
};

} // namespace platform
