// A stream's bytes in its file or in memory (see StreamContent.h).

#include "platform/storage/StreamContent.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

namespace platform {

// Keeps a stream either as bytes in memory or as a list of extents that point into a shared
// source; a null m_source means memory. While the bytes lie in the source, the extent list is not
// empty and the ends grow from one extent to the next, which size() and both binary searches rely
// on. read() serves either state, write() calls load() first, and resize() does so unless it can
// simply cut the extents. moveTo() goes the other way and swaps the memory for one extent.
void StreamContent::appendExtent(std::vector<Extent>& extents, std::uint64_t fileOffset, std::uint64_t length)
{
    // An empty piece would repeat the previous end, and the ends must strictly grow.
    if (length == 0)
        return;
    if (!extents.empty()) {
        Extent& last = extents.back();
        // An extent stores only its end, so its length is that end less the end before it. After
        // {512, 100}, adding 50 bytes at 612 continues the extent and gives {512, 150}.
        const std::uint64_t lastStart = extents.size() > 1 ? extents[extents.size() - 2].end : 0;
        // Zeros is a marker, not an offset to add to, so a run of zeros is continued only by more
        // zeros.
        const bool continues =
            last.fileOffset == Zeros ? fileOffset == Zeros : fileOffset == last.fileOffset + (last.end - lastStart);
        if (continues) {
            last.end += length;
            return;
        }
    }
    const std::uint64_t start = extents.empty() ? 0 : extents.back().end;
    extents.push_back({fileOffset, start + length});
}

StreamContent::StreamContent(std::shared_ptr<const ByteSource> source, std::vector<Extent> extents)
{
    // With no extents the source is not kept, so an empty stream counts as in memory and size()
    // does not call back() on an empty list.
    if (!extents.empty()) {
        m_source = std::move(source);
        m_extents = std::move(extents);
    }
}

std::uint64_t StreamContent::size() const
{
    if (isInMemory())
        return m_bytes.size();
    return m_extents.back().end;
}

StorageStatus StreamContent::read(std::uint64_t position, void* buffer, std::size_t count, std::size_t& got) const
{
    // Stays 0 on every failure, even when earlier pieces have already been copied into the buffer.
    got = 0;
    const std::uint64_t total = size();
    if (position >= total || count == 0)
        return StorageStatus::Ok;
    const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(count, total - position));
    auto* target = static_cast<std::uint8_t*>(buffer);
    if (isInMemory()) {
        std::memcpy(target, m_bytes.data() + position, wanted);
        got = wanted;
        return StorageStatus::Ok;
    }
    // The first extent that ends after `position`.
    auto extent = std::upper_bound(m_extents.begin(), m_extents.end(), position,
                                   [](std::uint64_t at, const Extent& e) { return at < e.end; });
    // With extents ending at 100 and 150, position 120 finds the second one, which starts at 100,
    // so reading begins 20 bytes past its fileOffset.
    std::uint64_t extentStart = extent == m_extents.begin() ? 0 : std::prev(extent)->end;
    std::size_t done = 0;
    while (done < wanted) {
        const std::uint64_t at = position + done;
        const auto piece = static_cast<std::size_t>(std::min<std::uint64_t>(extent->end - at, wanted - done));
        if (extent->fileOffset == Zeros) {
            std::memset(target + done, 0, piece);
        } else {
            std::size_t read = 0;
            const StorageStatus status =
                m_source->readAt(extent->fileOffset + (at - extentStart), target + done, piece, read);
            if (isFailure(status))
                return status;
            if (read != piece)
                return StorageStatus::ReadFault; // the file was cut short after it was read
        }
        done += piece;
        extentStart = extent->end;
        ++extent;
    }
    got = wanted;
    return StorageStatus::Ok;
}

StorageStatus StreamContent::load()
{
    if (isInMemory())
        return StorageStatus::Ok;
    try {
        // Filled apart from the members, which change only after the whole read has succeeded; a
        // failure leaves the content in its source.
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size()));
        std::size_t got = 0;
        const StorageStatus status = read(0, bytes.data(), bytes.size(), got);
        if (isFailure(status))
            return status;
        m_bytes = std::move(bytes);
        m_source.reset();
        // Swapping with an empty vector frees the storage, which clear() would keep.
        std::vector<Extent>().swap(m_extents);
        return StorageStatus::Ok;
    } catch (const std::bad_alloc&) {
        return StorageStatus::InsufficientMemory;
    } catch (const std::length_error&) {
        return StorageStatus::InsufficientMemory;
    }
}

StorageStatus StreamContent::write(std::uint64_t position, const void* buffer, std::size_t count)
{
    if (count == 0)
        return StorageStatus::Ok;
    StorageStatus status = load();
    if (isFailure(status))
        return status;
    const std::uint64_t end = position + count;
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    try {
        if (position == m_bytes.size()) {
            // Appended: copied once, not zeroed first.
            m_bytes.insert(m_bytes.end(), bytes, bytes + count);
            return StorageStatus::Ok;
        }
        // Growth fills with zeros, which makes the gap: writing 4 bytes at 20 into 10 bytes
        // resizes to 24 and leaves 10 to 19 zero.
        if (end > m_bytes.size())
            m_bytes.resize(static_cast<std::size_t>(end));
    } catch (const std::exception&) {
        return StorageStatus::InsufficientMemory;
    }
    std::memcpy(m_bytes.data() + position, bytes, count);
    return StorageStatus::Ok;
}

StorageStatus StreamContent::resize(std::uint64_t newSize)
{
    if (!isInMemory() && newSize <= size()) {
        // Cutting needs no copy: drop the extents past the new end.
        auto keep = std::lower_bound(m_extents.begin(), m_extents.end(), newSize,
                                     [](const Extent& e, std::uint64_t at) { return e.end < at; });
        // Nothing is left to point at, so the content becomes an empty one in memory instead of
        // keeping an extent of no length.
        if (newSize == 0) {
            m_source.reset();
            std::vector<Extent>().swap(m_extents);
            return StorageStatus::Ok;
        }
        // `keep` is the first extent that ends at or after newSize, and it exists because newSize
        // <= size(). With ends 100 and 150, a cut to 100 keeps the first unchanged and drops the
        // second.
        keep->end = newSize;
        m_extents.erase(keep + 1, m_extents.end());
        return StorageStatus::Ok;
    }
    StorageStatus status = load();
    if (isFailure(status))
        return status;
    try {
        m_bytes.resize(static_cast<std::size_t>(newSize));
        // Gives memory back only after a large cut: from 100000 bytes to 1000, the capacity
        // exceeds 6096 and is shrunk.
        if (m_bytes.capacity() > 2 * m_bytes.size() + 4096)
            m_bytes.shrink_to_fit();
    } catch (const std::exception&) {
        return StorageStatus::InsufficientMemory;
    }
    return StorageStatus::Ok;
}

StorageStatus StreamContent::moveTo(std::shared_ptr<const ByteSource> source, std::uint64_t offset)
{
    // Taken first, because size() depends on the members that are replaced below.
    const std::uint64_t length = size();
    if (length == 0) {
        m_source.reset();
        std::vector<Extent>().swap(m_extents);
        return StorageStatus::Ok;
    }
    // Reuses the extents' room when there is any, so that moving a stream
    // that lies in a file again cannot fail.
    try {
        if (m_extents.capacity() == 0)
            m_extents.reserve(1);
    } catch (const std::bad_alloc&) {
        return StorageStatus::InsufficientMemory;
    }
    // clear() keeps the capacity, so the push_back needs no allocation and nothing after the
    // reserve can fail halfway.
    m_extents.clear();
    m_extents.push_back({offset, length});
    m_source = std::move(source);
    std::vector<std::uint8_t>().swap(m_bytes);
    return StorageStatus::Ok;
}

} // namespace platform
