// The index of the address store, stream "_pi_index" of "personal.dat": its
// entries in list order (descending by list name), a word that is 1, and
// the last person number given out. Stored as an object list: a count, the
// entries each tagged by class ("CPIIndexRecord", schema 1), then the two
// words.
#pragma once

#include "document/CPIIndexRecord.h"
#include "platform/archive/Archive.h"

#include <cstdint>
#include <list>
#include <memory>

class CPIIndex {
public:
    using Records = std::list<std::unique_ptr<CPIIndexRecord>>;

    CPIIndex() = default;

    // Reads or writes the index; a damaged stream raises the archive's
    // exception and leaves the index as it was.
    void Serialize(platform::Archive& archive);

    Records& records() { return m_records; }
    const Records& records() const { return m_records; }
    std::uint16_t GetLastPersonNumber() const { return m_lastPersonNumber; }
    void SetLastPersonNumber(std::uint16_t number) { m_lastPersonNumber = number; }

    // Enters the index's classes in the archive's class registry.
    static void RegisterClasses();

private:
    Records m_records;
    std::uint16_t m_word = 1;
    std::uint16_t m_lastPersonNumber = 0;
};
