// The growable memory stream.
#include "platform/archive/MemoryStream.h"

#include "platform/archive/CFileException.h"
#include "platform/archive/CMemoryException.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace platform {

// Keeps the contents in a byte vector whose size is the stream length, with one position for
// reading and writing. write and setLength both go through reserveFor, which raises the capacity
// in whole steps before the vector is resized. Reads stop at the end. A step of 0 becomes 1024,
// since reserveFor divides by it.
MemoryStream::MemoryStream(std::size_t growBy) : m_growBy(growBy == 0 ? 1024 : growBy) {}

MemoryStream::MemoryStream(std::vector<std::uint8_t> bytes, std::size_t growBy)
    : m_bytes(std::move(bytes)), m_growBy(growBy == 0 ? 1024 : growBy)
{}

std::size_t MemoryStream::read(void* buffer, std::size_t size)
{
    if (m_position >= m_bytes.size())
        return 0;
    // A request that crosses the end is shortened: 10 bytes asked for at position 6 of 8 give 2.
    const std::size_t count = std::min(size, m_bytes.size() - m_position);
    std::memcpy(buffer, m_bytes.data() + m_position, count);
    m_position += count;
    return count;
}

void MemoryStream::reserveFor(std::size_t length)
{
    if (length <= m_bytes.capacity())
        return;
    // Grow in whole steps, as the memory files of the system do.
    const std::size_t steps = (length + m_growBy - 1) / m_growBy;
    // With steps of 1024, a length of 1500 gives 2 steps and reserves 2048 bytes.
    try {
        m_bytes.reserve(steps * m_growBy);
    } catch (const std::bad_alloc&) {
        throw CMemoryException();
    } catch (const std::length_error&) {
        throw CMemoryException();
    }
}

void MemoryStream::write(const void* buffer, std::size_t size)
{
    if (size == 0)
        return;
    // Tests by subtraction, because m_position + size could wrap round to a small number.
    if (size > std::numeric_limits<std::size_t>::max() - m_position)
        throw CFileException(CFileException::diskFull);
    const std::size_t end = m_position + size;
    reserveFor(end);
    // Only a write past the end lengthens the stream: 3 bytes at position 10 of a 4-byte stream
    // make it 13 long, with bytes 4 to 9 zero.
    if (end > m_bytes.size())
        m_bytes.resize(end);
    std::memcpy(m_bytes.data() + m_position, buffer, size);
    m_position = end;
}

void MemoryStream::seek(std::uint64_t position)
{
    // A memory file may be positioned past its end; the gap is filled with
    // zeros by the next write.
    if (position > std::numeric_limits<std::size_t>::max() / 2)
        throw CFileException(CFileException::badSeek);
    m_position = static_cast<std::size_t>(position);
}

void MemoryStream::setLength(std::size_t length)
{
    reserveFor(length);
    m_bytes.resize(length);
    if (m_position > length)
        m_position = length;
}

} // namespace platform
