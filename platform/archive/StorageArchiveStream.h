// An archive stream over a stream of a compound file, and the file
// exception that a failed storage call raises. Failures of the storage
// (a full medium, a stream that was reverted) become CFileException with
// the storage's status code as the operating-system code.
#pragma once

#include "platform/archive/ArchiveStream.h"
#include "platform/archive/CFileException.h"
#include "platform/storage/Stream.h"

#include <memory>
#include <string>

namespace platform {

// The file-exception cause for a storage status code (generic when no
// closer cause exists).
CFileException::Cause fileExceptionCause(StorageStatus status);
[[noreturn]] void throwFileException(StorageStatus status, const std::string& name);

class StorageArchiveStream : public ArchiveStream {
public:
    StorageArchiveStream(std::shared_ptr<Stream> stream, std::string name);

    std::size_t read(void* buffer, std::size_t size) override;
    void write(const void* buffer, std::size_t size) override;
    std::uint64_t position() const override;
    void seek(std::uint64_t position) override;
    std::uint64_t length() const override;

    Stream& stream() { return *m_stream; }
    const std::string& name() const { return m_name; }

private:
    std::shared_ptr<Stream> m_stream;
    std::string m_name;
};

} // namespace platform
