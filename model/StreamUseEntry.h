// The use count of one open data stream of the answer store, and the array
// of them sorted by stream number. The store evicts the least-used stream
// when memory runs out. Only the count of this array has a stored form; the
// records are never written.
#pragma once

#include "model/SortedRecordArray.h"

#include <cstdint>

struct StreamUseEntry {
    std::uint16_t streamNumber = 0;
    std::uint32_t useCount = 0; // 1 when opened, plus 1 for every later fetch
    std::uint16_t word = 1; // always 1
};

struct StreamUseEntryTraits {
    static bool keyLess(const StreamUseEntry& key, const StreamUseEntry& record)
    {
        return key.streamNumber < record.streamNumber;
    }
    static bool keyGreater(const StreamUseEntry& key, const StreamUseEntry& record)
    {
        return key.streamNumber > record.streamNumber;
    }
    static void store(platform::Archive&, const StreamUseEntry&) {}
    static void load(platform::Archive&, StreamUseEntry&) {}
};

class CStreamUseArray : public SortedRecordArray<StreamUseEntry, StreamUseEntryTraits> {};
