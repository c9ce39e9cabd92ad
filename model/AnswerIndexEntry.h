// The index record of the answer store: where the answer of one key (field
// id, repeat index) lives (data stream number, slot), and the sorted array
// of them that the index stream holds, ascending by field id, then repeat
// index.
#pragma once

#include "model/SortedRecordArray.h"

#include <cstdint>

struct AnswerIndexEntry {
    std::uint32_t fieldId = 0;
    std::uint16_t repeatIndex = 0;
    std::uint16_t streamNumber = 0;
    std::uint16_t slot = 0;
};

struct AnswerIndexEntryTraits {
    static constexpr std::size_t storedSize = 10;

    static bool keyLess(const AnswerIndexEntry& key, const AnswerIndexEntry& record)
    {
        return key.fieldId < record.fieldId || (key.fieldId == record.fieldId && key.repeatIndex < record.repeatIndex);
    }
    static bool keyGreater(const AnswerIndexEntry& key, const AnswerIndexEntry& record)
    {
        return key.fieldId > record.fieldId || (key.fieldId == record.fieldId && key.repeatIndex > record.repeatIndex);
    }
    static void store(platform::Archive& archive, const AnswerIndexEntry& entry)
    {
        archive.writeDword(entry.fieldId);
        archive.writeWord(entry.repeatIndex);
        archive.writeWord(entry.streamNumber);
        archive.writeWord(entry.slot);
    }
    static void load(platform::Archive& archive, AnswerIndexEntry& entry)
    {
        entry.fieldId = archive.readDword();
        entry.repeatIndex = archive.readWord();
        entry.streamNumber = archive.readWord();
        entry.slot = archive.readWord();
    }
};

class CIndexEntryArray : public SortedRecordArray<AnswerIndexEntry, AnswerIndexEntryTraits> {};

// The entries of the answer index.
class CAnswerIndexEntries : public CIndexEntryArray {};
