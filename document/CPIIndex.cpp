// The address store's index and its stored form.
#include "document/CPIIndex.h"

#include "platform/archive/CArchiveException.h"
#include "platform/archive/ClassRegistry.h"

using platform::CArchiveException;

void CPIIndex::RegisterClasses()
{
    platform::ClassRegistry::add(&CPIIndexRecord::persistentClass);
}

void CPIIndex::Serialize(platform::Archive& archive)
{
    if (archive.isStoring()) {
        archive.writeCount(m_records.size());
        for (const auto& record : m_records)
            archive.writeObject(record.get());
        archive.writeWord(m_word);
        archive.writeWord(m_lastPersonNumber);
        return;
    }
    RegisterClasses();
    const std::size_t count = archive.readCount();
    Records records;
    // Every entry takes bytes of the stream, so a count that lies ends at the
    // stream's end.
    for (std::size_t i = 0; i < count; ++i) {
        std::unique_ptr<CPIIndexRecord> record = archive.readOwnedObject<CPIIndexRecord>();
        if (!record)
            throw CArchiveException(CArchiveException::badIndex, "an empty entry in the address index");
        records.push_back(std::move(record));
    }
    const std::uint16_t word = archive.readWord();
    const std::uint16_t last = archive.readWord();
    m_records = std::move(records);
    m_word = word;
    m_lastPersonNumber = last;
}
