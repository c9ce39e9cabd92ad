// Streams of compound files: cursors over a stream's content.

#include "platform/storage/Stream.h"

#include "platform/storage/CompoundFileState.h"
#include "platform/storage/StorageMode.h"
#include "platform/storage/StorageNode.h"

#include <limits>
#include <new>

namespace platform {

namespace {

// Version 3 files record stream sizes in 32 bits.
constexpr std::uint64_t MaximumStreamSize = 0xFFFFFFFFull;

} // namespace

// The open stream that all clones of one handle share: it holds the element
// open until the last clone goes.
struct Stream::Shared {
    std::shared_ptr<CompoundFileState> file;
    std::shared_ptr<StorageNode> node;
    std::uint32_t mode = 0;
    // The file's generation when the stream was opened; liveNode compares it with the current one
    // to recognise handles from before a change of generation.
    std::uint64_t generation = 0;

    // Undoes the count raised in make, once for a whole family of clones. Both pointers are used
    // without a test, so they must be set before a Shared can be destroyed. The count drops before
    // the file is told, so the file finds it up to date.
    ~Shared()
    {
        --node->openHandles;
        file->handleReleased();
    }
};

Stream::Stream(std::shared_ptr<Shared> shared, std::uint64_t position)
    : m_shared(std::move(shared)), m_position(position)
{}

Stream::~Stream() = default;

// Fills the shared state first and wraps it in a handle last. On failure the caller's `stream`
// keeps its old value.
StorageStatus Stream::make(std::shared_ptr<CompoundFileState> file, std::shared_ptr<StorageNode> node,
                           std::uint32_t mode, std::shared_ptr<Stream>& stream)
{
    try {
        auto shared = std::make_shared<Shared>();
        // Must come before the move below, which leaves `file` empty.
        shared->generation = file->generation();
        shared->file = std::move(file);
        shared->node = std::move(node);
        shared->mode = mode;
        // Counted before the handle is allocated: if that allocation fails, the Shared is
        // destroyed and its destructor takes the count back.
        ++shared->node->openHandles;
        stream.reset(new Stream(std::move(shared), 0));
        return StorageStatus::Ok;
    } catch (const std::bad_alloc&) {
        return StorageStatus::InsufficientMemory;
    }
}

// Gate for the operations that need the node: it returns null with Reverted when the generation
// has moved on or the node was taken out of the tree. Reading `removed` is possible even then,
// since the shared pointer keeps the node in memory.
StorageNode* Stream::liveNode(StorageStatus& status) const
{
    const Shared& shared = *m_shared;
    if (shared.generation != shared.file->generation() || shared.node->removed) {
        status = StorageStatus::Reverted;
        return nullptr;
    }
    status = StorageStatus::Ok;
    return shared.node.get();
}

StorageStatus Stream::read(void* buffer, std::size_t count, std::size_t* bytesRead)
{
    // Cleared before any check, so each failure below reports zero bytes.
    if (bytesRead)
        *bytesRead = 0;
    StorageStatus status;
    StorageNode* node = liveNode(status);
    if (!node)
        return status;
    if (buffer == nullptr && count > 0)
        return StorageStatus::InvalidPointer;
    // Only the two access bits count; a mode of 0x12 masks to 2, ReadWrite, and passes, while 0x11
    // masks to 1, Write, and is refused.
    if ((m_shared->mode & StorageMode::AccessMask) == StorageMode::Write)
        return StorageStatus::AccessDenied;
    std::size_t n = 0;
    status = node->content.read(m_position, buffer, count, n);
    if (isFailure(status))
        return status;
    // The cursor moves by what was delivered, not by `count`, and stays put when the read failed.
    m_position += n;
    if (bytesRead)
        *bytesRead = n;
    return StorageStatus::Ok;
}

StorageStatus Stream::write(const void* buffer, std::size_t count, std::size_t* bytesWritten)
{
    if (bytesWritten)
        *bytesWritten = 0;
    StorageStatus status;
    StorageNode* node = liveNode(status);
    if (!node)
        return status;
    if (buffer == nullptr && count > 0)
        return StorageStatus::InvalidPointer;
    if ((m_shared->mode & StorageMode::AccessMask) == StorageMode::Read)
        return StorageStatus::AccessDenied;
    // An empty write ends before the size test and before markChanged, so even far past the end it
    // neither grows the stream nor marks the file as changed.
    if (count == 0)
        return StorageStatus::Ok;
    // Testing the position first keeps the subtraction from wrapping. At position 0xFFFFFFF0 there
    // is room for 15 bytes; a count of 16 gives MediumFull and nothing is written.
    if (m_position > MaximumStreamSize || count > MaximumStreamSize - m_position)
        return StorageStatus::MediumFull;
    if (isFailure(status = node->content.write(m_position, buffer, count)))
        return status;
    m_position += count;
    m_shared->file->markChanged();
    if (bytesWritten)
        *bytesWritten = count;
    return StorageStatus::Ok;
}

StorageStatus Stream::seek(std::int64_t offset, SeekOrigin origin, std::uint64_t* newPosition)
{
    StorageStatus status;
    StorageNode* node = liveNode(status);
    if (!node)
        return status;
    std::int64_t base = 0;
    switch (origin) {
    case SeekOrigin::Begin:
        base = 0;
        break;
    case SeekOrigin::Current:
        base = static_cast<std::int64_t>(m_position);
        break;
    case SeekOrigin::End:
        // With a size of 100, an offset of -100 lands on 0, while -101 is refused and leaves both
        // the cursor and `newPosition` untouched.
        base = static_cast<std::int64_t>(node->content.size());
        break;
    default:
        return StorageStatus::InvalidFunction;
    }
    // Both values are far below the 64-bit limits except a hostile offset,
    // which must not overflow.
    if ((offset > 0 && base > std::numeric_limits<std::int64_t>::max() - offset) || base + offset < 0)
        return StorageStatus::InvalidFunction;
    // No upper limit is applied here: a position beyond the largest stream size is accepted, and
    // the next non-empty write there answers MediumFull.
    m_position = static_cast<std::uint64_t>(base + offset);
    if (newPosition)
        *newPosition = m_position;
    return StorageStatus::Ok;
}

StorageStatus Stream::setSize(std::uint64_t size)
{
    StorageStatus status;
    StorageNode* node = liveNode(status);
    if (!node)
        return status;
    if ((m_shared->mode & StorageMode::AccessMask) == StorageMode::Read)
        return StorageStatus::AccessDenied;
    if (size > MaximumStreamSize)
        return StorageStatus::MediumFull;
    // An unchanged size returns early, so the file is not marked as changed for nothing.
    if (size == node->content.size())
        return StorageStatus::Ok;
    if (isFailure(status = node->content.resize(size)))
        return status;
    m_shared->file->markChanged();
    return StorageStatus::Ok;
}

// The new handle shares m_shared, and with it the access mode and the single count in openHandles;
// only the cursor is copied.
StorageStatus Stream::clone(std::shared_ptr<Stream>& clone)
{
    StorageStatus status;
    if (!liveNode(status))
        return status;
    try {
        clone.reset(new Stream(m_shared, m_position));
    } catch (const std::bad_alloc&) {
        return StorageStatus::InsufficientMemory;
    }
    return StorageStatus::Ok;
}

StorageStatus Stream::stat(ElementStat& stat) const
{
    StorageStatus status;
    StorageNode* node = liveNode(status);
    if (!node)
        return status;
    // Starts from a fresh value so that fields not set below hold their defaults instead of what
    // the caller passed in.
    stat = ElementStat{};
    stat.name = StorageName::fromStored(node->name);
    stat.type = ElementType::Stream;
    stat.size = node->content.size();
    stat.stateBits = node->stateBits;
    return StorageStatus::Ok;
}

StorageStatus Stream::commit(std::uint32_t)
{
    StorageStatus status;
    if (!liveNode(status))
        return status;
    // In a transacted file the changes wait for the root's commit; in a direct one the call below
    // saves the whole file, not just this stream.
    if (m_shared->file->isTransacted())
        return StorageStatus::Ok;
    return m_shared->file->commit();
}

// Undoes nothing; it only reports whether the handle is still live, so a dead one answers
// Reverted.
StorageStatus Stream::revert()
{
    StorageStatus status;
    liveNode(status);
    return status;
}

// Has no way to return a status, so a reverted handle gives 0 just like an empty stream; stat
// tells the two apart.
std::uint64_t Stream::size() const
{
    StorageStatus status;
    StorageNode* node = liveNode(status);
    return node ? node->content.size() : 0;
}

} // namespace platform
