// A value slot of the answer store freed by a removal and not yet reused,
// and the sorted array of them, ascending by stream number, then slot: a
// new answer takes the first.
#pragma once

#include "model/SortedRecordArray.h"

#include <cstdint>

struct FreeSlotEntry {
    std::uint16_t streamNumber = 0;
    std::uint16_t slot = 0;
};

struct FreeSlotEntryTraits {
    static constexpr std::size_t storedSize = 4;

    static bool keyLess(const FreeSlotEntry& key, const FreeSlotEntry& record)
    {
        return key.streamNumber < record.streamNumber
            || (key.streamNumber == record.streamNumber && key.slot < record.slot);
    }
    static bool keyGreater(const FreeSlotEntry& key, const FreeSlotEntry& record)
    {
        return key.streamNumber > record.streamNumber
            || (key.streamNumber == record.streamNumber && key.slot > record.slot);
    }
    static void store(platform::Archive& archive, const FreeSlotEntry& entry)
    {
        archive.writeWord(entry.streamNumber);
        archive.writeWord(entry.slot);
    }
    static void load(platform::Archive& archive, FreeSlotEntry& entry)
    {
        entry.streamNumber = archive.readWord();
        entry.slot = archive.readWord();
    }
};

class CFreeSlotArray : public SortedRecordArray<FreeSlotEntry, FreeSlotEntryTraits> {};
