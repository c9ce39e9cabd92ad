// The byte stream under an archive: what an archive needs of a compound-file
// stream, a memory block or a file. Implementations raise CFileException
// when the medium fails (a full disc, a failed seek); a short read at the
// end of the data is not a failure, the archive turns it into its own
// end-of-file exception.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

class ArchiveStream {
public:
    virtual ~ArchiveStream() = default;

    // Reads up to `size` bytes; returns how many were read (0 at the end).
    virtual std::size_t read(void* buffer, std::size_t size) = 0;
    // Writes all `size` bytes or raises CFileException.
    virtual void write(const void* buffer, std::size_t size) = 0;
    // The current position, and moving it (absolute, from the start).
    virtual std::uint64_t position() const = 0;
    virtual void seek(std::uint64_t position) = 0;
    virtual std::uint64_t length() const = 0;
};

} // namespace platform
