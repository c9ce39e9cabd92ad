// Opening and committing a stream of the answer store.
#include "model/CStoreStream.h"

#include "model/AnswerStoreResult.h"
#include "platform/storage/StorageMode.h"

using platform::StorageStatus;
using platform::StorageMode::Create;
using platform::StorageMode::ReadWrite;
using platform::StorageMode::ShareExclusive;

int CStoreStream::Open(platform::Storage& storage, const std::string& name)
{
    if (m_open)
        return AnswerStoreResult::Ok;
    m_modified = false;
    m_name = name;
    try {
        std::shared_ptr<platform::Stream> stream;
        StorageStatus status = storage.openStream(name, ReadWrite | ShareExclusive, stream);
        if (status == StorageStatus::FileNotFound) {
            // Created only when there is none: without the create flag an
            // element of that name (a storage, say) is never replaced.
            status = storage.createStream(name, ReadWrite | ShareExclusive, stream);
        }
        if (platform::isFailure(status) || !stream)
            return AnswerStoreResult::Failed;
        m_stream = std::move(stream);
    } catch (...) {
        return AnswerStoreResult::fromCurrentException();
    }
    const int result = SerializeData(true);
    if (result == AnswerStoreResult::Ok)
        m_open = true;
    else
        m_stream.reset();
    return result;
}

int CStoreStream::Commit()
{
    if (!m_modified || !m_open)
        return AnswerStoreResult::Ok;
    if (platform::isFailure(m_stream->setSize(0)))
        return AnswerStoreResult::Failed;
    const int result = SerializeData(false);
    if (result == AnswerStoreResult::Ok)
        m_modified = false;
    return result;
}
