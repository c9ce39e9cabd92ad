// The storage shared by every typed record array: one block holding the
// records back to back, a 16-bit count and capacity, a first-allocation size
// and a grow step. Records are moved with byte copies and never through their
// copy operations, so a record that owns something hands it over when the
// block grows: the old block is zeroed before its clean-up runs.
//
// The sorted, append-only and stack forms (SortedRecordArray.h,
// AppendRecordArray.h, RecordStack.h) add their operations on top. The array
// is not a persistent class: its owner writes and reads it with Store and
// Load (a 16-bit count, then each record in the record type's own form).
//
// A record type is described by a traits class with
//   static void store(platform::Archive&, const Record&);
//   static void load(platform::Archive&, Record&);
// and optionally
//   static constexpr std::size_t storedSize;  // bytes of one stored record
//   static void construct(Record&);          // run on every record of a new block
//   static void cleanUp(Record&);            // run on every record of a freed block
// plus, for sorted arrays, keyLess/keyGreater (see SortedRecordArray.h).
#pragma once

#include "platform/archive/Archive.h"
#include "platform/archive/CArchiveException.h"
#include "platform/archive/CMemoryException.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

template <typename Record, typename Traits>
class CRecordArray {
    static_assert(std::is_trivially_copyable_v<Record>, "records are moved with byte copies");

public:
    // The count and every index are 16-bit.
    static constexpr std::uint32_t MaximumCount = 0xFFFF;

    CRecordArray() = default;
    ~CRecordArray() { freeBlock(m_block, m_capacity); }
    CRecordArray(const CRecordArray&) = delete;
    CRecordArray& operator=(const CRecordArray&) = delete;

    void SetGrowBy(std::uint16_t step)
    {
        if (step != 0)
            m_growBy = step;
    }
    void SetInitialSize(std::uint16_t size) { m_initialSize = size; }
    void SetAllowDuplicates(bool keep) { m_keepDuplicates = keep; }

    std::uint16_t GetCount() const { return m_count; }
    std::uint16_t GetCapacity() const { return m_capacity; }
    bool IsEmpty() const { return m_count == 0; }
    // Forgets every record but keeps the block (no clean-up runs).
    void ClearCount() { m_count = 0; }

    // Makes room: with 0, one growth step (or the first allocation); with n,
    // a capacity of at least n. FALSE, with nothing changed, when the block
    // cannot be allocated or would pass the 16-bit count.
    bool Grow(std::uint16_t n = 0)
    {
        std::uint32_t capacity;
        if (n == 0)
            capacity = m_capacity != 0 ? std::uint32_t(m_capacity) + m_growBy : m_initialSize;
        else if (m_capacity >= n)
            return true;
        else
            capacity = n;
        if (capacity > MaximumCount)
            capacity = MaximumCount;
        if (capacity <= m_capacity || capacity == 0)
            return false;

        auto* block = static_cast<Record*>(::operator new(capacity * sizeof(Record), std::nothrow));
        if (block == nullptr)
            return false;
        std::memset(static_cast<void*>(block), 0, capacity * sizeof(Record));
        if constexpr (requires(Record & r) { Traits::construct(r); }) {
            for (std::uint32_t i = 0; i < capacity; ++i)
                Traits::construct(block[i]);
        }
        if (m_block != nullptr) {
            std::memcpy(static_cast<void*>(block), m_block, std::size_t(m_capacity) * sizeof(Record));
            // What the old records owned now belongs to the copies.
            std::memset(static_cast<void*>(m_block), 0, std::size_t(m_capacity) * sizeof(Record));
            freeBlock(m_block, m_capacity);
        }
        m_block = block;
        m_capacity = static_cast<std::uint16_t>(capacity);
        return true;
    }

    bool RemoveAt(int index)
    {
        if (!isValidIndex(index))
            return false;
        const std::size_t after = std::size_t(m_count) - index - 1;
        if (after != 0)
            std::memmove(static_cast<void*>(m_block + index), m_block + index + 1, after * sizeof(Record));
        --m_count;
        std::memset(static_cast<void*>(m_block + m_count), 0, sizeof(Record));
        return true;
    }

    bool GetAt(int index, Record& record) const
    {
        if (!isValidIndex(index))
            return false;
        std::memcpy(static_cast<void*>(&record), m_block + index, sizeof(Record));
        return true;
    }

    // Valid until the next growth, insertion or removal.
    Record* ElementPtr(int index) { return isValidIndex(index) ? m_block + index : nullptr; }
    const Record* ElementPtr(int index) const { return isValidIndex(index) ? m_block + index : nullptr; }

    platform::Archive& Store(platform::Archive& archive) const
    {
        archive.writeWord(m_count);
        for (std::uint16_t i = 0; i < m_count; ++i)
            Traits::store(archive, m_block[i]);
        return archive;
    }

    // Reads a count and that many records over positions 0 to n-1. The count
    // is checked against the stream's length before anything is allocated, so
    // a count that lies costs no memory.
    platform::Archive& Load(platform::Archive& archive)
    {
        const std::uint16_t n = archive.readWord();
        if constexpr (requires { Traits::storedSize; }) {
            if (std::uint64_t(n) * Traits::storedSize > archive.stream().length())
                throw platform::CArchiveException(platform::CArchiveException::endOfFile);
        }
        if (n != 0 && !Grow(n))
            throw platform::CMemoryException();
        for (std::uint16_t i = 0; i < n; ++i)
            Traits::load(archive, m_block[i]);
        m_count = n;
        return archive;
    }

protected:
    bool isValidIndex(int index) const { return index >= 0 && index < m_count; }

    static void freeBlock(Record* block, std::uint16_t capacity)
    {
        if (block == nullptr)
            return;
        if constexpr (requires(Record & r) { Traits::cleanUp(r); }) {
            for (std::uint16_t i = 0; i < capacity; ++i)
                Traits::cleanUp(block[i]);
        }
        ::operator delete(static_cast<void*>(block));
    }

    // Makes room for one more record; FALSE when the block cannot grow.
    bool ensureRoomForOne() { return m_count < m_capacity || Grow(0); }

    // Binary search by the traits' keyLess/keyGreater, for the arrays whose
    // records lie in key order: TRUE and the position of an equal record, or
    // FALSE and the position where the key would be inserted.
    bool searchByKey(const Record& key, int& position) const
    {
        int lo = 0;
        int hi = int(m_count) - 1;
        while (hi >= lo) {
            const int mid = (lo + hi) / 2;
            if (Traits::keyLess(key, m_block[mid])) {
                hi = mid - 1;
            } else if (Traits::keyGreater(key, m_block[mid])) {
                lo = mid + 1;
            } else {
                position = mid;
                return true;
            }
        }
        position = lo;
        return false;
    }

    Record* m_block = nullptr;
    std::uint16_t m_capacity = 0;
    std::uint16_t m_count = 0;
    std::uint16_t m_initialSize = 1;
    std::uint16_t m_growBy = 1;
    bool m_keepDuplicates = false;
};
