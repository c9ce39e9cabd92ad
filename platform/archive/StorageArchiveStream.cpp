// Archive stream over a compound-file stream.
#include "platform/archive/StorageArchiveStream.h"

#include <limits>

namespace platform {

// Adapts a compound-file stream to the archive's stream interface and turns its status codes into
// CFileException. Reads, writes and seeks go to the shared stream, which also holds the position.
// A negative status goes to throwFileException, which picks the cause with fileExceptionCause and
// keeps the raw code; a status that is not negative counts as success.
CFileException::Cause fileExceptionCause(StorageStatus status)
{
    switch (status) {
    case StorageStatus::Ok:
    case StorageStatus::False:
        return CFileException::none;
    case StorageStatus::FileNotFound:
        return CFileException::fileNotFound;
    case StorageStatus::PathNotFound:
    case StorageStatus::InvalidName:
        return CFileException::badPath;
    case StorageStatus::TooManyOpenFiles:
        return CFileException::tooManyOpenFiles;
    case StorageStatus::AccessDenied:
    case StorageStatus::DiskIsWriteProtected:
        return CFileException::accessDenied;
    case StorageStatus::InvalidHandle:
    case StorageStatus::InvalidHeader:
    case StorageStatus::DocFileCorrupt:
        return CFileException::invalidFile;
    case StorageStatus::SeekError:
        return CFileException::badSeek;
    case StorageStatus::ReadFault:
    case StorageStatus::WriteFault:
        return CFileException::hardIO;
    case StorageStatus::ShareViolation:
        return CFileException::sharingViolation;
    case StorageStatus::LockViolation:
        return CFileException::lockViolation;
    case StorageStatus::MediumFull:
        return CFileException::diskFull;
    // Several codes share a cause, so the raw status kept in the exception is what tells them
    // apart.
    default:
        return CFileException::generic;
    }
}

void throwFileException(StorageStatus status, const std::string& name)
{
    throw CFileException(fileExceptionCause(status), static_cast<std::int32_t>(status), name);
}

StorageArchiveStream::StorageArchiveStream(std::shared_ptr<Stream> stream, std::string name)
    : m_stream(std::move(stream)), m_name(std::move(name))
{}

std::size_t StorageArchiveStream::read(void* buffer, std::size_t size)
{
    std::size_t got = 0;
    const StorageStatus status = m_stream->read(buffer, size, &got);
    if (static_cast<std::int32_t>(status) < 0)
        throwFileException(status, m_name);
    // A count below size is returned, not thrown; the caller has to compare the two.
    return got;
}

void StorageArchiveStream::write(const void* buffer, std::size_t size)
{
    std::size_t written = 0;
    const StorageStatus status = m_stream->write(buffer, size, &written);
    if (static_cast<std::int32_t>(status) < 0)
        throwFileException(status, m_name);
    // A success status with fewer bytes taken is reported as a full disk. There is no failing
    // status to pass on, so the system code is -1.
    if (written != size)
        throw CFileException(CFileException::diskFull, -1, m_name);
}

std::uint64_t StorageArchiveStream::position() const
{
    return m_stream->position();
}

void StorageArchiveStream::seek(std::uint64_t position)
{
    // The stream takes a signed offset; a larger value would turn negative in the cast below.
    if (position > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        throw CFileException(CFileException::badSeek, -1, m_name);
    const StorageStatus status = m_stream->seek(static_cast<std::int64_t>(position), SeekOrigin::Begin);
    if (static_cast<std::int32_t>(status) < 0)
        throwFileException(status, m_name);
}

std::uint64_t StorageArchiveStream::length() const
{
    return m_stream->size();
}

} // namespace platform
