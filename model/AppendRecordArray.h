// A typed record array that keeps its records in the order they were added:
// append, overwrite by index, and a search that only says whether a record
// with an equal key is there (nothing in the system relies on its position).
#pragma once

#include "model/RecordArray.h"

template <typename Record, typename Traits>
class AppendRecordArray : public CRecordArray<Record, Traits> {
public:
    // Appends a copy; FALSE, with nothing changed, when the block cannot grow.
    // `index` may be null.
    bool Add(const Record& record, int* index)
    {
        if (!this->ensureRoomForOne())
            return false;
        std::memcpy(static_cast<void*>(this->m_block + this->m_count), &record, sizeof(Record));
        if (index != nullptr)
            *index = this->m_count;
        ++this->m_count;
        return true;
    }

    bool SetAt(int index, const Record& record)
    {
        if (!this->isValidIndex(index))
            return false;
        std::memcpy(static_cast<void*>(this->m_block + index), &record, sizeof(Record));
        return true;
    }

    // Binary search as the sorted array does it; the index is set only when
    // the key is found.
    bool Find(const Record& key, int* index) const
    {
        int position = 0;
        const bool found = this->searchByKey(key, position);
        if (found && index != nullptr)
            *index = position;
        return found;
    }
};
