// A stream of a compound file: a byte sequence with a cursor.
//
// A stream that nobody has changed reads its bytes from the file, straight
// into the caller's buffer; the first change brings them into memory, where
// later reads and writes find them. Several cursors on one stream are made
// by `clone`; they share the bytes and move independently.
#pragma once

#include "platform/storage/ElementStat.h"
#include "platform/storage/StorageStatus.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform {

class CompoundFileState;
struct StorageNode;

enum class SeekOrigin {
    Begin = 0,
    Current = 1,
    End = 2,
};

class Stream {
public:
    ~Stream();
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    // Reads up to `count` bytes from the cursor. Reading at or past the end
    // is not an error: `bytesRead` (when given) says how many came.
    // ReadFault when the file lost bytes after it was opened (another
    // program cut it short); the cursor then stays.
    StorageStatus read(void* buffer, std::size_t count, std::size_t* bytesRead = nullptr);
    // Writes at the cursor, growing the stream as needed (a gap left by a
    // seek past the end reads as zero bytes). AccessDenied on a stream
    // opened for reading.
    StorageStatus write(const void* buffer, std::size_t count, std::size_t* bytesWritten = nullptr);
    // Moves the cursor; a position before the start gives InvalidFunction
    // and leaves the cursor where it was. Positions past the end are
    // allowed.
    StorageStatus seek(std::int64_t offset, SeekOrigin origin, std::uint64_t* newPosition = nullptr);
    // Grows (with zero bytes) or cuts the stream; the cursor stays.
    StorageStatus setSize(std::uint64_t size);
    // A second cursor on the same stream, at the same position.
    StorageStatus clone(std::shared_ptr<Stream>& clone);
    StorageStatus stat(ElementStat& stat) const;
    // In a direct file, saves the file; otherwise Ok (the stream's changes
    // belong to its root's transaction).
    StorageStatus commit(std::uint32_t flags = 0);
    // Ok: a stream has no transaction of its own.
    StorageStatus revert();

    std::uint64_t size() const;
    std::uint64_t position() const { return m_position; }

private:
    friend class Storage;
    struct Shared;
    Stream(std::shared_ptr<Shared> shared, std::uint64_t position);
    // Opens a handle on `node`, which the caller has checked and found free.
    static StorageStatus make(std::shared_ptr<CompoundFileState> file, std::shared_ptr<StorageNode> node,
                              std::uint32_t mode, std::shared_ptr<Stream>& stream);

    StorageNode* liveNode(StorageStatus& status) const;

    std::shared_ptr<Shared> m_shared; // the open stream: node, file, mode
    std::uint64_t m_position = 0;
};

} // namespace platform
