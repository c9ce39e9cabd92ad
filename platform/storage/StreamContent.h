// The bytes of one stream of an open compound file.
//
// A stream that the file holds and nobody has changed stays in the file:
// the content keeps the pieces (extents) of the file that hold its bytes,
// checked when the file was read, and a read copies them from the file
// straight into the caller's buffer. The first change copies the bytes into
// memory (copy-on-write); from then on the content is an ordinary byte
// array. After a save has written the stream into a new file, the content
// points into that file again and gives its memory back.
//
// The content does not check a file's structures (the reader does) and
// does not know which element it belongs to.
#pragma once

#include "platform/storage/ByteSource.h"
#include "platform/storage/StorageStatus.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class StreamContent {
public:
    // `end - (previous end)` bytes of the stream at `fileOffset` of the
    // source, or zero bytes (Zeros) where a cut-off file ended before them.
    struct Extent {
        std::uint64_t fileOffset;
        std::uint64_t end; // the stream offset just after this extent
    };
    static constexpr std::uint64_t Zeros = ~std::uint64_t{0};

    // Adds `length` bytes at `fileOffset` (or Zeros) to the end of
    // `extents`, merged with the last extent where they continue it.
    static void appendExtent(std::vector<Extent>& extents, std::uint64_t fileOffset, std::uint64_t length);

    StreamContent() = default;
    // Bytes that lie in `source`; empty extents give an empty stream.
    StreamContent(std::shared_ptr<const ByteSource> source, std::vector<Extent> extents);

    std::uint64_t size() const;
    bool isInMemory() const { return !m_source; }
    // The bytes, size() of them, when they are in memory (until the next
    // change); nullptr when they lie in a file.
    const std::uint8_t* bytesInMemory() const { return isInMemory() ? m_bytes.data() : nullptr; }

    // Copies up to `count` bytes from `position` into `buffer`; fewer at
    // the end of the stream (none at or past it). ReadFault when the file
    // no longer holds bytes that it held when it was read (it shrank).
    StorageStatus read(std::uint64_t position, void* buffer, std::size_t count, std::size_t& got) const;
    // Writes at `position`, growing the stream (a gap reads as zeros).
    StorageStatus write(std::uint64_t position, const void* buffer, std::size_t count);
    // Grows with zero bytes or cuts the stream.
    StorageStatus resize(std::uint64_t size);
    // Brings the bytes into memory, e.g. for a copy into another file.
    StorageStatus load();
    // The stream now lies whole at `offset` of `source`, where a save wrote
    // it: reads go there, and the bytes in memory are given back. Fails
    // only for want of memory, and only for a content that does not lie in
    // a source yet; the content is then left as it was.
    StorageStatus moveTo(std::shared_ptr<const ByteSource> source, std::uint64_t offset);

private:
    std::vector<std::uint8_t> m_bytes; // when in memory
    std::shared_ptr<const ByteSource> m_source; // when in the file
    std::vector<Extent> m_extents; // when in the file, in stream order
};

} // namespace platform
