// Reading the head of "DocInfo Stream".
#include "model/TemplateHead.h"

#include "model/CcsiDocInfo.h"

#include "platform/archive/Archive.h"
#include "platform/archive/StorageArchiveStream.h"
#include "platform/storage/Stream.h"
#include "platform/storage/StorageMode.h"

CTemplateHead ReadTemplateHead(platform::Storage& storage, bool withDescription)
{
    std::shared_ptr<platform::Stream> stream;
    const platform::StorageStatus status = storage.openStream(
        CcsiDocInfo::docInfoStreamName, platform::StorageMode::Read | platform::StorageMode::ShareExclusive, stream);
    if (static_cast<std::int32_t>(status) < 0 || !stream)
        platform::throwFileException(status, CcsiDocInfo::docInfoStreamName);
    platform::StorageArchiveStream file(stream, CcsiDocInfo::docInfoStreamName);
    platform::Archive ar(file, platform::Archive::Mode::Load);
    CTemplateHead head;
    head.version = ar.readWord();
    ar.readText(); // base name
    ar.readWord();
    ar.readWord();
    ar.readWord();
    head.title = ar.readText();
    head.variantName = ar.readText();
    head.categoryCode = ar.readText();
    if (withDescription)
        head.description = ar.readText();
    return head;
}
