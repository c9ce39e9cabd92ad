// A typed record array kept in key order: binary search over the block,
// sorted insertion that either replaces a record with an equal key or, with
// duplicates allowed, puts the new record in front of the equal one that the
// search met.
//
// The traits add two predicates on the key part of records:
//   static bool keyLess(const Record& key, const Record& record);
//   static bool keyGreater(const Record& key, const Record& record);
// A record is equal to the key when neither holds.
#pragma once

#include "model/RecordArray.h"

template <typename Record, typename Traits>
class SortedRecordArray : public CRecordArray<Record, Traits> {
    using Base = CRecordArray<Record, Traits>;

public:
    // TRUE and the position of an equal record, or FALSE and the position
    // where the key would be inserted. `index` may be null.
    bool Find(const Record& key, int* index) const
    {
        int position = 0;
        const bool found = this->searchByKey(key, position);
        if (index != nullptr)
            *index = position;
        return found;
    }

    bool Contains(const Record& key) const { return Find(key, nullptr); }

    // Puts a copy of the record at its sorted place; FALSE, with nothing
    // changed, when the block cannot grow. `index` may be null.
    bool Insert(const Record& record, int* index)
    {
        int position = 0;
        const bool found = Find(record, &position);
        if (found && !this->m_keepDuplicates) {
            std::memcpy(static_cast<void*>(this->m_block + position), &record, sizeof(Record));
        } else {
            if (!this->ensureRoomForOne())
                return false;
            if (position < this->m_count)
                std::memmove(static_cast<void*>(this->m_block + position + 1), this->m_block + position,
                             std::size_t(this->m_count - position) * sizeof(Record));
            ++this->m_count;
            std::memcpy(static_cast<void*>(this->m_block + position), &record, sizeof(Record));
        }
        if (index != nullptr)
            *index = position;
        return true;
    }
};
