// A typed record array used as a stack: push appends, pop removes and gives
// the last record.
#pragma once

#include "model/RecordArray.h"

template <typename Record, typename Traits>
class RecordStack : public CRecordArray<Record, Traits> {
public:
    // FALSE, with nothing changed, when the block cannot grow.
    bool Push(const Record& record)
    {
        if (!this->ensureRoomForOne())
            return false;
        std::memcpy(static_cast<void*>(this->m_block + this->m_count), &record, sizeof(Record));
        ++this->m_count;
        return true;
    }

    // FALSE when the stack is empty.
    bool Pop(Record& record)
    {
        if (this->m_count == 0)
            return false;
        --this->m_count;
        std::memcpy(static_cast<void*>(&record), this->m_block + this->m_count, sizeof(Record));
        return true;
    }
};
