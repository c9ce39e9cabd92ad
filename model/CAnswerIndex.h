// The index stream "DATAINDEX" of the answer store: the sorted entries that
// map each answer key (field id, repeat index) to its place (data stream,
// slot), and the sorted list of slots freed by removals.
//
// Stored form: a 16-bit entry count and the entries (10 bytes each), a
// 16-bit free-slot count and the free slots (4 bytes each), then two
// words that the store adds (current stream, start next). An empty stream
// is an index without answers.
#pragma once

#include "model/AnswerIndexEntry.h"
#include "model/CStoreStream.h"
#include "model/FreeSlotEntry.h"

class CAnswerIndex : public CStoreStream {
public:
    static constexpr const char* StreamName = "DATAINDEX";

    // Sets the entries' grow step to 20, then opens "DATAINDEX".
    int Open(platform::Storage& storage);

    // When the key (field id, repeat index) is stored, fills in the entry's
    // stream number and slot.
    bool Find(AnswerIndexEntry& entry) const;
    // Inserts the entry (FALSE when memory runs out).
    bool AddEntry(const AnswerIndexEntry& entry);
    // Inserts the entry and takes the first free slot out of the free list.
    int AddEntryInFreeSlot(const AnswerIndexEntry& entry);
    // Frees the entry's slot and removes the entry.
    int FreeEntry(const AnswerIndexEntry& entry);

    const CAnswerIndexEntries& entries() const { return m_entries; }
    const CFreeSlotArray& freeSlots() const { return m_freeSlots; }

protected:
    int SerializeData(bool loading) override;
    // Reads or writes the entries and free slots; the store adds its words.
    void serializeIndexPart(platform::Archive& archive, bool loading);
    // After loading: the entries and free slots in strict order, and no slot
    // both used and free. FALSE means the index is damaged.
    bool isConsistent() const;

    CAnswerIndexEntries m_entries;
    CFreeSlotArray m_freeSlots;
};
