// An archive stream over a block of memory that grows as it is written, in
// steps of a given size. It stands for the memory files of the system: the
// interview flow's byte blob, the clipboard's data block, test buffers.
#pragma once

#include "platform/archive/ArchiveStream.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class MemoryStream : public ArchiveStream {
public:
    explicit MemoryStream(std::size_t growBy = 1024);
    // A stream that reads (and may overwrite) a copy of the given bytes.
    explicit MemoryStream(std::vector<std::uint8_t> bytes, std::size_t growBy = 1024);

    std::size_t read(void* buffer, std::size_t size) override;
    void write(const void* buffer, std::size_t size) override;
    std::uint64_t position() const override { return m_position; }
    void seek(std::uint64_t position) override;
    std::uint64_t length() const override { return m_bytes.size(); }

    // Sets the length: cut, or grown with zero bytes. The position stays
    // unless it would lie past the new end.
    void setLength(std::size_t length);
    // The bytes written so far (the length, not the capacity).
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }
    std::uint8_t* data() { return m_bytes.data(); }
    std::size_t growBy() const { return m_growBy; }

private:
    void reserveFor(std::size_t length);

    std::vector<std::uint8_t> m_bytes;
    std::size_t m_position = 0;
    std::size_t m_growBy;
};

} // namespace platform
