// The answer store: storing, reading, removing and counting answers over the
// index and the data streams, with eviction of the least-used open stream
// when memory runs out.
#include "model/CAnswerStore.h"

#include "platform/storage/StorageMode.h"

#include <map>
#include <new>

using namespace AnswerStoreResult;
using platform::Variant;
using platform::VarType;

// The base class Commit is named outright so that only the index is written here. If that fails,
// or a data stream fails, the loop does no more, but each stream still marked as changed tries
// again in its own destructor. Clearing the list in the body makes this happen while m_storage is
// still held.
CAnswerStore::~CAnswerStore()
{
    if (m_opened && CStoreStream::Commit() == Ok) {
        for (auto& stream : m_openStreams) {
            if (stream->Commit() != Ok)
                break;
        }
    }
    // A data stream that still holds changes writes them once more as it goes.
    m_openStreams.clear();
}

// A store that is already open keeps its storage and ignores the one passed in. After a failed
// open m_opened stays false, so the call can be repeated with the same or another storage.
int CAnswerStore::Open(std::shared_ptr<platform::Storage> storage)
{
    if (m_opened)
        return Ok;
    if (!storage)
        return Failed;
    m_storage = std::move(storage);
    const int result = CAnswerIndex::Open(*m_storage);
    m_opened = result == Ok;
    return result;
}

// Verifies that every place named by the index exists in its data stream. It fetches each named
// stream through GetDataStream, so those streams stay open afterwards and the use counts of the
// ones already open go up.
int CAnswerStore::CheckDataStreams()
{
    if (!m_opened)
        return Failed;
    // The highest slot named in each stream, by entries and free slots alike.
    std::map<std::uint16_t, std::uint16_t> highestSlot;
    // Keeps the maximum per stream: slots 4, 9 and 2 of one stream leave 9. One comparison with
    // the value count then covers all of them.
    auto note = [&](std::uint16_t stream, std::uint16_t slot) {
        auto [it, added] = highestSlot.emplace(stream, slot);
        if (!added && it->second < slot)
            it->second = slot;
    };
    for (int i = 0; i < m_entries.GetCount(); ++i)
        note(m_entries.ElementPtr(i)->streamNumber, m_entries.ElementPtr(i)->slot);
    for (int i = 0; i < m_freeSlots.GetCount(); ++i)
        note(m_freeSlots.ElementPtr(i)->streamNumber, m_freeSlots.ElementPtr(i)->slot);
    for (const auto& [number, slot] : highestSlot) {
        StreamUseEntry use{number, 1, 1};
        // A stream that is already open needs no probe. Otherwise the probe ends with this block,
        // so its exclusive hold is released before GetDataStream opens the same stream.
        if (!m_streamUses.Find(use, nullptr)) {
            // Looked for without creating it, as fetching it would.
            std::shared_ptr<platform::Stream> probe;
            const platform::StorageStatus status =
                m_storage->openStream(CAnswerDataStream::StreamName(number),
                                      platform::StorageMode::Read | platform::StorageMode::ShareExclusive, probe);
            if (status == platform::StorageStatus::FileNotFound)
                return Corrupt;
            if (platform::isFailure(status))
                return Failed;
        }
        CAnswerDataStream* stream = nullptr;
        if (const int result = GetDataStream(number, stream); result != Ok)
            return result;
        // Slots count from 0, so a highest slot of 9 needs at least 10 values.
        if (stream->GetValueCount() <= slot)
            return Corrupt;
    }
    return Ok;
}

// Replaces the index's version instead of calling it, because the two extra words must go through
// the same archive as the index lists. That is why the consistency check is repeated here.
int CAnswerStore::SerializeData(bool loading)
{
    const int result = serializeWhole(loading, [&](platform::Archive& archive) {
        serializeIndexPart(archive, loading);
        if (loading) {
            m_currentStream = archive.readWord();
            m_startNext = archive.readWord() != 0;
        } else {
            archive.writeWord(m_currentStream);
            archive.writeWord(m_startNext ? 1 : 0);
        }
    });
    if (result == Ok && loading && !isConsistent())
        return Corrupt;
    return result;
}

// Writes the index first and leaves the data streams alone if that fails. An unopened store has
// nothing to save and reports Ok.
int CAnswerStore::Commit()
{
    if (!m_opened)
        return Ok;
    const int indexResult = CStoreStream::Commit();
    if (indexResult != Ok)
        return indexResult;
    // Every changed stream is written; the first failure is what the caller
    // must hear about (a full disc must not read as a successful save).
    int firstFailure = Ok;
    for (auto& stream : m_openStreams) {
        const int result = stream->Commit();
        if (result != Ok && firstFailure == Ok)
            firstFailure = result;
    }
    return firstFailure;
}

// The nothrow form makes a failed allocation a null pointer, which GetDataStream turns into
// OutOfMemory and thus into a reason to evict.
std::unique_ptr<CAnswerDataStream> CAnswerStore::newDataStream()
{
    return std::unique_ptr<CAnswerDataStream>(new (std::nothrow) CAnswerDataStream);
}

// Gives the open stream for a number, opening it on first use. m_streamUses and m_openStreams run
// in parallel: the same position describes the same stream in both, so each insertion or removal
// must be done in both. The store keeps ownership, and the pointer is good until that stream is
// evicted.
int CAnswerStore::GetDataStream(std::uint16_t streamNumber, CAnswerDataStream*& stream)
{
    if (!m_opened)
        return Failed;
    int position = 0;
    StreamUseEntry use{streamNumber, 1, 1};
    // Each fetch of an open stream counts as one use, which is what EvictLeastUsed compares. A
    // newly opened stream starts at 1.
    if (m_streamUses.Find(use, &position)) {
        m_streamUses.ElementPtr(position)->useCount += 1;
        stream = m_openStreams[position].get();
        return Ok;
    }
    std::unique_ptr<CAnswerDataStream> opened = newDataStream();
    if (!opened)
        return OutOfMemory;
    const int result = opened->Open(*m_storage, streamNumber);
    if (result != Ok)
        return result;
    // The position comes from this insertion, and the stream must go to the same position in
    // m_openStreams. If that second insertion throws, the use entry is taken out again to keep the
    // two lists in step.
    if (!m_streamUses.Insert(use, &position))
        return OutOfMemory;
    try {
        m_openStreams.insert(m_openStreams.begin() + position, std::move(opened));
    } catch (...) {
        m_streamUses.RemoveAt(position);
        return fromCurrentException();
    }
    stream = m_openStreams[position].get();
    return Ok;
}

// Commits and closes the open stream with the lowest use count, to free memory for a retry. The
// excluded number is the stream the caller is working with; 0xFFFF excludes none. With no
// candidate the result is NotStored, which ends the callers' retry loops.
int CAnswerStore::EvictLeastUsed(std::uint16_t excluded)
{
    int chosen = -1;
    for (int i = 0; i < m_streamUses.GetCount(); ++i) {
        const StreamUseEntry* use = m_streamUses.ElementPtr(i);
        if (excluded != 0xFFFF && use->streamNumber == excluded)
            continue;
        // The strict comparison lets the earlier position win a tie: counts 3, 1, 1 choose
        // position 1.
        if (chosen < 0 || use->useCount < m_streamUses.ElementPtr(chosen)->useCount)
            chosen = i;
    }
    if (chosen < 0)
        return NotStored;
    // Committed before it is dropped, because its values live only in memory until then. If the
    // commit fails, the stream stays open with its changes.
    const int result = m_openStreams[chosen]->Commit();
    if (result != Ok)
        return result;
    m_openStreams.erase(m_openStreams.begin() + chosen);
    m_streamUses.RemoveAt(chosen);
    return Ok;
}

// Chooses where a new answer goes: the first usable free slot, otherwise the end of the current
// stream or of a fresh one. It only picks the place. The free slot stays in the list until
// AddEntryInFreeSlot takes it out, and the slot argument is not set when the value is to be
// appended.
int CAnswerStore::PlaceNewValue(CAnswerDataStream*& stream, std::uint16_t& slot, bool& isFreeSlot)
{
    while (m_freeSlots.GetCount() > 0) {
        // A copy, because removing the element below would leave a pointer into the array
        // referring to something else.
        const FreeSlotEntry first = *m_freeSlots.ElementPtr(0);
        const int result = GetDataStream(first.streamNumber, stream);
        if (result != Ok)
            return result;
        if (first.slot < stream->GetValueCount()) {
            isFreeSlot = true;
            slot = first.slot;
            return Ok;
        }
        // A free slot past its stream's values (a damaged index) names no slot;
        // kept, it would refuse every new answer.
        m_freeSlots.RemoveAt(0);
        m_modified = true;
    }
    isFreeSlot = false;
    std::uint16_t number = m_currentStream;
    if (m_startNext) {
        // Adding 1 to 0xFFFF would wrap to stream 0 and append to a stream used long before.
        if (m_currentStream == 0xFFFF)
            return NoStreamNumber;
        number = static_cast<std::uint16_t>(m_currentStream + 1);
    }
    const int result = GetDataStream(number, stream);
    if (result != Ok)
        return result;
    // The switch to the new stream is recorded only once it is open, so a failed attempt leaves
    // the counters alone and a retry picks the same number.
    if (m_startNext) {
        m_currentStream = number;
        m_startNext = false;
        m_modified = true;
    }
    return Ok;
}

// One attempt to store a value: overwrite in place when the key is indexed, otherwise place it
// anew. Each failing step after the value is written undoes that write, so setValue can run the
// whole attempt again after an eviction.
template <typename T>
int CAnswerStore::setValueOnce(const T& value, AnswerIndexEntry& entry)
{
    CAnswerDataStream* stream = nullptr;
    if (Find(entry)) {
        const int result = GetDataStream(entry.streamNumber, stream);
        if (result != Ok)
            return result;
        if (entry.slot < stream->GetValueCount())
            return stream->SetAt(entry.slot, value);
        // The entry names a slot its stream does not have (a damaged index):
        // the answer is stored anew rather than refused for ever.
        int position = 0;
        if (m_entries.Find(entry, &position))
            m_entries.RemoveAt(position);
        m_modified = true;
    }
    std::uint16_t freeSlot = 0;
    bool isFreeSlot = false;
    int result = PlaceNewValue(stream, freeSlot, isFreeSlot);
    if (result != Ok)
        return result;
    // Filled in before the value is written, so that if memory runs out from here on, setValue
    // keeps this stream out of the eviction.
    entry.streamNumber = stream->GetStreamNumber();
    if (isFreeSlot) {
        result = stream->SetAt(freeSlot, value);
        if (result != Ok)
            return result;
        entry.slot = freeSlot;
        result = AddEntryInFreeSlot(entry);
        if (result != Ok)
            stream->ClearSlot(freeSlot); // the slot stays free
        return result;
    }
    int slot = 0;
    result = stream->Append(value, slot);
    if (result != Ok)
        return result;
    entry.slot = static_cast<std::uint16_t>(slot);
    if (!AddEntry(entry)) {
        // Without an index entry the appended value could never be reached, and a retry would
        // append it a second time.
        stream->RemoveLast(slot);
        return OutOfMemory;
    }
    // Filling the stream only sets a flag; the next stream is opened when a value really needs it.
    // If stream 3 is full, the next value without a free slot goes to stream 4.
    if (stream->GetValueCount() >= ValuesPerStream) {
        m_startNext = true;
        m_modified = true;
    }
    return Ok;
}

// Repeats the attempt as long as memory runs out and another stream can be evicted. Other results,
// including errors, end the loop at once. A failed eviction does not replace the result, so the
// caller still sees OutOfMemory.
template <typename T>
int CAnswerStore::setValue(const T& value, std::uint32_t fieldId, std::uint16_t repeatIndex)
{
    if (!m_opened)
        return Failed;
    AnswerIndexEntry entry{fieldId, repeatIndex, 0, 0};
    int result;
    do {
        result = setValueOnce(value, entry);
    } while (result == OutOfMemory && EvictLeastUsed(entry.streamNumber) == Ok);
    return result;
}

int CAnswerStore::SetVariant(const Variant& value, std::uint32_t fieldId, std::uint16_t repeatIndex)
{
    return setValue(value, fieldId, repeatIndex);
}
int CAnswerStore::SetShort(std::int16_t value, std::uint32_t fieldId, std::uint16_t repeatIndex)
{
    return setValue(value, fieldId, repeatIndex);
}
int CAnswerStore::SetLong(std::int32_t value, std::uint32_t fieldId, std::uint16_t repeatIndex)
{
    return setValue(value, fieldId, repeatIndex);
}
int CAnswerStore::SetString(const std::string& value, std::uint32_t fieldId, std::uint16_t repeatIndex)
{
    return setValue(value, fieldId, repeatIndex);
}
int CAnswerStore::SetFloat(float value, std::uint32_t fieldId, std::uint16_t repeatIndex)
{
    return setValue(value, fieldId, repeatIndex);
}

// Gives a pointer to the value inside its open data stream. It must be used before further store
// calls, since those may evict the stream and destroy the value.
int CAnswerStore::FindValue(CAnswerValue*& value, std::uint32_t fieldId, std::uint16_t repeatIndex)
{
    if (!m_opened)
        return Failed;
    AnswerIndexEntry entry{fieldId, repeatIndex, 0, 0};
    if (!Find(entry))
        return NotStored;
    int result;
    do {
        // Fetched anew on each pass, because the eviction in between changes which streams are
        // open.
        CAnswerDataStream* stream = nullptr;
        result = GetDataStream(entry.streamNumber, stream);
        if (result == Ok)
            result = stream->GetAt(entry.slot, value);
    } while (result == OutOfMemory && EvictLeastUsed(entry.streamNumber) == Ok);
    return result;
}

int CAnswerStore::GetVariant(Variant& target, std::uint32_t fieldId, std::uint16_t repeatIndex)
{
    CAnswerValue* value = nullptr;
    const int result = FindValue(value, fieldId, repeatIndex);
    if (result != Ok)
        return result;
    try {
        // The copy makes the result independent of the stream, but copying text can run out of
        // memory, hence the try block.
        target = value->variant();
    } catch (...) {
        return fromCurrentException();
    }
    return Ok;
}

// Shared body of the typed getters. The reader returns false when the stored type differs, and the
// caller's variable then stays unchanged.
template <typename Read>
int CAnswerStore::getTyped(std::uint32_t fieldId, std::uint16_t repeatIndex, Read&& read)
{
    CAnswerValue* value = nullptr;
    const int result = FindValue(value, fieldId, repeatIndex);
    if (result != Ok)
        return result;
    return read(value->variant()) ? Ok : WrongType;
}

int CAnswerStore::GetShort(std::int16_t& value, std::uint32_t fieldId, std::uint16_t repeatIndex)
{
    return getTyped(fieldId, repeatIndex, [&](const Variant& v) {
        // The type must match exactly; nothing is converted. An answer stored with SetLong gives
        // WrongType here even when its number would fit.
        if (v.type() != VarType::Int16)
            return false;
        value = v.int16Value();
        return true;
    });
}

int CAnswerStore::GetLong(std::int32_t& value, std::uint32_t fieldId, std::uint16_t repeatIndex)
{
    return getTyped(fieldId, repeatIndex, [&](const Variant& v) {
        if (v.type() != VarType::Int32)
            return false;
        value = v.int32Value();
        return true;
    });
}

int CAnswerStore::GetString(std::string& value, std::uint32_t fieldId, std::uint16_t repeatIndex)
{
    return getTyped(fieldId, repeatIndex, [&](const Variant& v) {
        if (v.type() != VarType::String)
            return false;
        value = v.stringValue();
        return true;
    });
}

int CAnswerStore::GetFloat(float& value, std::uint32_t fieldId, std::uint16_t repeatIndex)
{
    return getTyped(fieldId, repeatIndex, [&](const Variant& v) {
        if (v.type() != VarType::Float32)
            return false;
        value = v.float32Value();
        return true;
    });
}

// Fetches the stream before touching the index, so a stream that cannot be opened leaves the
// answer indexed. FreeEntry changes nothing when it runs out of memory, so the loop can repeat
// both steps after an eviction.
int CAnswerStore::freeAnswer(std::uint32_t fieldId, std::uint16_t repeatIndex)
{
    if (!m_opened)
        return Failed;
    AnswerIndexEntry entry{fieldId, repeatIndex, 0, 0};
    if (!Find(entry))
        return NotStored;
    int result;
    do {
        CAnswerDataStream* stream = nullptr;
        result = GetDataStream(entry.streamNumber, stream);
        if (result == Ok)
            result = FreeEntry(entry);
        if (result == Ok)
            result = stream->ClearSlot(entry.slot);
    } while (result == OutOfMemory && EvictLeastUsed(entry.streamNumber) == Ok);
    return result;
}

// Leaves a gap: removing repeat 1 of 0, 1, 2 keeps the other two under 0 and 2.
int CAnswerStore::RemoveWithoutRenumbering(std::uint32_t fieldId, std::uint16_t repeatIndex)
{
    return freeAnswer(fieldId, repeatIndex);
}

// Removes one repeat and closes the gap, so repeats 0, 1, 2, 3 without 1 become 0, 1, 2. Only the
// keys in the index change; the values stay in their slots.
int CAnswerStore::Remove(std::uint32_t fieldId, std::uint16_t repeatIndex)
{
    const int result = freeAnswer(fieldId, repeatIndex);
    if (result != Ok)
        return result;

    // The later repeats of the field move down, when the next one is stored.
    if (repeatIndex == 0xFFFF)
        return Ok;
    int position = 0;
    // The check above keeps this sum from wrapping to 0, which would match the field's first
    // repeat.
    const AnswerIndexEntry next{fieldId, static_cast<std::uint16_t>(repeatIndex + 1), 0, 0};
    if (!m_entries.Find(next, &position))
        return Ok;
    // Lowering the keys in place keeps the array sorted, because the removed repeat left room
    // below the first of them and all the field's later ones move by the same step. The null test
    // ends the loop after the last entry.
    for (AnswerIndexEntry* later = m_entries.ElementPtr(position); later != nullptr && later->fieldId == fieldId;
         later = m_entries.ElementPtr(++position))
        later->repeatIndex -= 1;
    m_modified = true;
    return Ok;
}

// Finds repeat 0 and counts the entries of the field from there. Without a repeat 0 the result is
// 0 even if later repeats exist; with gaps it is the number stored, so 0, 1 and 3 give 3, not 4.
int CAnswerStore::GetRepeatCount(std::uint32_t fieldId) const
{
    int position = 0;
    const AnswerIndexEntry first{fieldId, 0, 0, 0};
    if (!m_entries.Find(first, &position))
        return 0;
    int count = 0;
    for (const AnswerIndexEntry* entry = m_entries.ElementPtr(position); entry != nullptr && entry->fieldId == fieldId;
         entry = m_entries.ElementPtr(++position))
        ++count;
    return count;
}

std::vector<std::uint16_t> CAnswerStore::OpenStreamNumbers() const
{
    std::vector<std::uint16_t> numbers;
    for (int i = 0; i < m_streamUses.GetCount(); ++i)
        numbers.push_back(m_streamUses.ElementPtr(i)->streamNumber);
    return numbers;
}

// Looks the count up directly, so asking does not itself count as a use. A stream that is not open
// gives 0, and one reopened after an eviction starts again at 1.
std::uint32_t CAnswerStore::UseCount(std::uint16_t streamNumber) const
{
    int position = 0;
    const StreamUseEntry key{streamNumber, 0, 1};
    return m_streamUses.Find(key, &position) ? m_streamUses.ElementPtr(position)->useCount : 0;
}
