// Fuzz target: the seven template streams themselves, without the compound
// file around them, so that mutations reach the stream readers. The input
// is the seven streams in their fixed order, each a 32-bit little-endian
// length and its bytes (a length past the input's end takes what is left).
#include "model/CcsiDocInfo.h"

#include "platform/archive/CArchiveException.h"
#include "platform/archive/CFileException.h"
#include "platform/archive/CMemoryException.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/Stream.h"
#include "platform/storage/StorageMode.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const char* const names[] = {
        CcsiDocInfo::docInfoStreamName,
        CcsiDocInfo::screensStreamName,
        CcsiDocInfo::fieldsStreamName,
        CcsiDocInfo::flowStreamName,
        CcsiDocInfo::questionTemplatesStreamName,
        CcsiDocInfo::externalMethodsStreamName,
        CcsiDocInfo::pickListsStreamName,
    };
    constexpr std::uint32_t mode = platform::StorageMode::Create | platform::StorageMode::ReadWrite
        | platform::StorageMode::ShareExclusive | platform::StorageMode::DeleteOnRelease;
    std::shared_ptr<platform::Storage> storage;
    if (platform::CompoundFile::create("", mode, storage) != platform::StorageStatus::Ok)
        return 0;
    std::size_t at = 0;
    for (const char* name : names) {
        std::uint32_t length = 0;
        for (int i = 0; i < 4 && at < size; ++i, ++at)
            length |= static_cast<std::uint32_t>(data[at]) << (8 * i);
        const std::size_t take = std::min<std::size_t>(length, size - at);
        std::shared_ptr<platform::Stream> stream;
        if (storage->createStream(name,
                                  platform::StorageMode::Create | platform::StorageMode::ReadWrite
                                      | platform::StorageMode::ShareExclusive,
                                  stream)
            != platform::StorageStatus::Ok)
            return 0;
        std::size_t written = 0;
        if (take > 0)
            stream->write(data + at, take, &written);
        at += take;
    }
    try {
        CcsiDocInfo docInfo;
        docInfo.SerializeStreams(*storage, true);
        std::shared_ptr<platform::Storage> copy;
        if (platform::CompoundFile::create("", mode, copy) == platform::StorageStatus::Ok)
            docInfo.SerializeStreams(*copy, false);
    } catch (const platform::CArchiveException&) {
    } catch (const platform::CFileException&) {
    } catch (const platform::CMemoryException&) {}
    return 0;
}
