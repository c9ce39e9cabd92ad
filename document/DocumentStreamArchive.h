// One archive pass over one named stream of a document's root storage, the
// way the document's own streams (header, safekeeping) are read and
// written: opened read with exclusive sharing (0x10) or created read-write,
// exclusive, replacing an old stream (0x1012); a 512-byte archive buffer;
// the archive closed (and so flushed) before the stream is released.
//
// Not for the answer store or the template streams, which have their own
// stream handling.
#pragma once

#include "platform/archive/Archive.h"
#include "platform/archive/CArchiveException.h"
#include "platform/archive/StorageArchiveStream.h"
#include "platform/storage/Storage.h"
#include "platform/storage/StorageMode.h"

#include <memory>
#include <string>

namespace DocumentStreamMode {
inline constexpr std::uint32_t Read = platform::StorageMode::Read | platform::StorageMode::ShareExclusive;
inline constexpr std::uint32_t Create =
    platform::StorageMode::Create | platform::StorageMode::ShareExclusive | platform::StorageMode::ReadWrite;
} // namespace DocumentStreamMode

// Loading: false when the stream cannot be opened (nothing is read);
// archive exceptions from `body` (a stream that ends early) propagate,
// naming the stream.
template <typename Body>
bool loadDocumentStream(platform::Storage& storage, const std::string& name, Body&& body)
{
    std::shared_ptr<platform::Stream> stream;
    if (!platform::isSuccess(storage.openStream(name, DocumentStreamMode::Read, stream)))
        return false;
    platform::StorageArchiveStream bytes(stream, name);
    platform::Archive archive(bytes, platform::Archive::Mode::Load);
    try {
        body(archive);
    } catch (platform::CArchiveException& error) {
        if (error.fileName().empty())
            error.setFileName(name);
        throw;
    }
    archive.close();
    return true;
}

// Storing: raises the file exception with the cause and code of the failed
// creation; the stream holds exactly what `body` wrote.
template <typename Body>
void storeDocumentStream(platform::Storage& storage, const std::string& name, Body&& body)
{
    std::shared_ptr<platform::Stream> stream;
    const platform::StorageStatus status = storage.createStream(name, DocumentStreamMode::Create, stream);
    if (!platform::isSuccess(status))
        platform::throwFileException(status, name);
    platform::StorageArchiveStream bytes(stream, name);
    platform::Archive archive(bytes, platform::Archive::Mode::Store);
    body(archive);
    archive.close();
}
