// A stream of the answer store: it loads itself when opened and writes
// itself back, whole, when committed after a change. The index stream and
// each data stream supply SerializeData.
#pragma once

#include "model/AnswerStoreResult.h"
#include "platform/archive/StorageArchiveStream.h"
#include "platform/archive/Archive.h"
#include "platform/storage/Storage.h"
#include "platform/storage/Stream.h"

#include <memory>
#include <string>

class CStoreStream {
public:
    CStoreStream() = default;
    virtual ~CStoreStream() = default;
    CStoreStream(const CStoreStream&) = delete;
    CStoreStream& operator=(const CStoreStream&) = delete;

    // Opens the named stream read-write (creating it when the storage has
    // none of that name) and loads it. A second call on an open stream
    // returns 0 and does nothing. An existing stream that fails to open is
    // never replaced: 13.
    int Open(platform::Storage& storage, const std::string& name);
    // Writes the content back when it was modified: the stream is cut to 0,
    // then stored whole, so a stream that shrank keeps no stale bytes.
    int Commit();

    bool IsOpen() const { return m_open; }
    bool IsModified() const { return m_modified; }
    void SetModified() { m_modified = true; }
    const std::string& GetName() const { return m_name; }

protected:
    // Loads (loading) or stores the content over m_stream; a result code.
    virtual int SerializeData(bool loading) = 0;

    // Runs one archive pass over the stream with `body`, turning exceptions
    // into result codes, then checks that the pass ended at the stream's end
    // (5 otherwise). A loading pass over an empty stream reads nothing.
    template <typename Body>
    int serializeWhole(bool loading, Body&& body);

    std::shared_ptr<platform::Stream> m_stream;
    bool m_modified = false;
    bool m_open = false;
    std::string m_name;
};

template <typename Body>
int CStoreStream::serializeWhole(bool loading, Body&& body)
{
    try {
        if (loading && m_stream->size() == 0)
            return AnswerStoreResult::Ok;
        platform::StorageArchiveStream bytes(m_stream, m_name);
        bytes.seek(0);
        platform::Archive archive(bytes, loading ? platform::Archive::Mode::Load : platform::Archive::Mode::Store);
        body(archive);
        archive.close();
        return bytes.position() == bytes.length() ? AnswerStoreResult::Ok : AnswerStoreResult::Corrupt;
    } catch (...) {
        return AnswerStoreResult::fromCurrentException();
    }
}
