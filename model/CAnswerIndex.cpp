// The answer store's index of entries and free slots.
#include "model/CAnswerIndex.h"

#include <algorithm>
#include <utility>
#include <vector>

int CAnswerIndex::Open(platform::Storage& storage)
{
    m_entries.SetGrowBy(20);
    return CStoreStream::Open(storage, StreamName);
}

// Only the key fields of the entry are used for the search. When the key is missing the entry
// stays as it was, so callers can pass zeros for the place and fill them in later.
bool CAnswerIndex::Find(AnswerIndexEntry& entry) const
{
    int position = 0;
    if (!m_entries.Find(entry, &position))
        return false;
    const AnswerIndexEntry* found = m_entries.ElementPtr(position);
    entry.streamNumber = found->streamNumber;
    entry.slot = found->slot;
    return true;
}

bool CAnswerIndex::AddEntry(const AnswerIndexEntry& entry)
{
    if (!m_entries.Insert(entry, nullptr))
        return false;
    m_modified = true;
    return true;
}

// The caller must have taken the entry's place from the first free slot, as PlaceNewValue does,
// because position 0 is removed without comparing it with the entry.
int CAnswerIndex::AddEntryInFreeSlot(const AnswerIndexEntry& entry)
{
    // The insertion comes first because it can fail. The free list is then still complete and the
    // slot can be offered again.
    if (!m_entries.Insert(entry, nullptr))
        return AnswerStoreResult::OutOfMemory;
    m_freeSlots.RemoveAt(0);
    m_modified = true;
    return AnswerStoreResult::Ok;
}

// The slot is recorded as free before the entry is removed. If memory runs out, the answer is
// still indexed and the caller can simply try again; the other order could lose the slot
// altogether.
int CAnswerIndex::FreeEntry(const AnswerIndexEntry& entry)
{
    // Copied out before m_entries changes, so the place stays valid even if the given entry refers
    // to an element of that array.
    const FreeSlotEntry slot{entry.streamNumber, entry.slot};
    if (!m_freeSlots.Insert(slot, nullptr))
        return AnswerStoreResult::OutOfMemory;
    m_modified = true;
    int position = 0;
    if (m_entries.Find(entry, &position))
        m_entries.RemoveAt(position);
    return AnswerStoreResult::Ok;
}

// Separate from SerializeData so that CAnswerStore can put its own words behind these two lists
// within the same archive. Both branches must keep the same order.
void CAnswerIndex::serializeIndexPart(platform::Archive& archive, bool loading)
{
    if (loading) {
        m_entries.Load(archive);
        m_freeSlots.Load(archive);
    } else {
        m_entries.Store(archive);
        m_freeSlots.Store(archive);
    }
}

int CAnswerIndex::SerializeData(bool loading)
{
    const int result =
        serializeWhole(loading, [&](platform::Archive& archive) { serializeIndexPart(archive, loading); });
    // Checked only after a successful load, since a failed one may have left the arrays
    // incomplete.
    if (result == AnswerStoreResult::Ok && loading && !isConsistent())
        return AnswerStoreResult::Corrupt;
    return result;
}

bool CAnswerIndex::isConsistent() const
{
    // The searches assume strict key order; a damaged order would make
    // answers unreachable or stored twice.
    for (int i = 1; i < m_entries.GetCount(); ++i) {
        // Each element must be strictly less than its successor, so equal keys count as damage as
        // well. Lists of no or one element pass without a comparison.
        if (!AnswerIndexEntryTraits::keyLess(*m_entries.ElementPtr(i - 1), *m_entries.ElementPtr(i)))
            return false;
    }
    for (int i = 1; i < m_freeSlots.GetCount(); ++i) {
        if (!FreeSlotEntryTraits::keyLess(*m_freeSlots.ElementPtr(i - 1), *m_freeSlots.ElementPtr(i)))
            return false;
    }
    // Two answers in one slot, or an answer in a free slot, would let one
    // answer overwrite another.
    std::vector<std::pair<std::uint16_t, std::uint16_t>> places;
    places.reserve(std::size_t(m_entries.GetCount()) + m_freeSlots.GetCount());
    for (int i = 0; i < m_entries.GetCount(); ++i)
        places.emplace_back(m_entries.ElementPtr(i)->streamNumber, m_entries.ElementPtr(i)->slot);
    for (int i = 0; i < m_freeSlots.GetCount(); ++i)
        places.emplace_back(m_freeSlots.ElementPtr(i)->streamNumber, m_freeSlots.ElementPtr(i)->slot);
    // Sorting brings equal places together, so one pass over neighbours finds any duplicate. For
    // example, an entry at stream 2, slot 5 and a free slot at stream 2, slot 5 end up side by
    // side and fail the check.
    std::sort(places.begin(), places.end());
    return std::adjacent_find(places.begin(), places.end()) == places.end();
}
