// The bytes of a file on disk: the source of an open compound file.
//
// The file is mapped into memory read-only when it is opened, and reads
// copy from the mapping (no system call per read; the pages are the page
// cache's own). Each copy is guarded against the file being cut short
// underneath (BusErrorGuard): a copy that meets a missing page falls back to
// pread, which reads what the file holds now, so a file that shrinks or
// changes under the mapping gives short reads or other bytes, never a fault
// of the process. Where the mapping cannot be made or guarded, and for bytes
// past the size the file had when it was mapped, every read is a pread.
//
// Owns the file's descriptor and closes it when the last holder goes (the
// file's state, or a stream that still reads from a file that a save has
// replaced), so a read never reaches a descriptor number that was closed
// and given to another file.
#pragma once

#include "platform/storage/ByteSource.h"

namespace platform {

class FileByteSource final : public ByteSource {
public:
    explicit FileByteSource(int fd);
    ~FileByteSource() override;
    FileByteSource(const FileByteSource&) = delete;
    FileByteSource& operator=(const FileByteSource&) = delete;

    int fd() const { return m_fd; }
    bool isMapped() const { return m_mapping != nullptr; }

    StorageStatus readAt(std::uint64_t offset, void* buffer, std::size_t count, std::size_t& got) const override;
    StorageStatus size(std::uint64_t& size) const override;

private:
    StorageStatus readFromFile(std::uint64_t offset, void* buffer, std::size_t count, std::size_t& got) const;

    int m_fd;
    const unsigned char* m_mapping = nullptr;
    std::size_t m_mappedSize = 0;
};

} // namespace platform
