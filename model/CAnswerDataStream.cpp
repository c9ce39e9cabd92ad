// The data streams of the answer store.
#include "model/CAnswerDataStream.h"

#include <new>

// The commit has to happen in this destructor: once the base class destructor runs, a virtual call
// no longer reaches this class's SerializeData and m_values is already gone. Its result is
// dropped, so a caller that must know about a failure has to call Commit itself beforehand.
CAnswerDataStream::~CAnswerDataStream()
{
    if (m_modified)
        Commit();
}

std::string CAnswerDataStream::StreamName(std::uint16_t streamNumber)
{
    // Numbers up to 32,767 appear unchanged, while 32,768 becomes "KVRZN#-32768". The signed form
    // is part of the stored name, so changing it would make existing streams unfindable.
    return "KVRZN#" + std::to_string(static_cast<std::int16_t>(streamNumber));
}

int CAnswerDataStream::Open(platform::Storage& storage, std::uint16_t streamNumber)
{
    // Set before opening, so the number is in place even when the open fails. The try block also
    // covers building the name, which can run out of memory.
    m_streamNumber = streamNumber;
    try {
        return CStoreStream::Open(storage, StreamName(streamNumber));
    } catch (...) {
        return AnswerStoreResult::fromCurrentException();
    }
}

int CAnswerDataStream::SerializeData(bool loading)
{
    return serializeWhole(loading, [&](platform::Archive& archive) {
        if (loading)
            m_values.Load(archive);
        else
            m_values.Store(archive);
    });
}

// Shared body of the SetAt overloads. The stream is marked as changed only after SetValue has
// succeeded, and exceptions become result codes here, so the store can react to OutOfMemory by
// evicting a stream.
template <typename T>
int CAnswerDataStream::setAt(int slot, const T& value)
{
    CAnswerValue* target = m_values.GetAt(slot);
    if (target == nullptr)
        return AnswerStoreResult::Corrupt;
    try {
        target->SetValue(value);
    } catch (...) {
        return AnswerStoreResult::fromCurrentException();
    }
    m_modified = true;
    return AnswerStoreResult::Ok;
}

// Shared body of the Append overloads. With the size check, the highest slot given out is 65,534,
// so the store can narrow it to 16 bits without loss. If building or adding the value throws, the
// stream is not marked as changed.
template <typename T>
int CAnswerDataStream::append(const T& value, int& slot)
{
    // Slots are 16-bit in the index; only a damaged index can ask for more.
    if (m_values.GetSize() >= 0xFFFF)
        return AnswerStoreResult::Corrupt;
    try {
        auto object = std::make_unique<CAnswerValue>(value);
        slot = m_values.Add(std::move(object));
    } catch (...) {
        return AnswerStoreResult::fromCurrentException();
    }
    m_modified = true;
    return AnswerStoreResult::Ok;
}

int CAnswerDataStream::SetAt(int slot, std::int16_t value)
{
    return setAt(slot, value);
}
int CAnswerDataStream::SetAt(int slot, std::int32_t value)
{
    return setAt(slot, value);
}
int CAnswerDataStream::SetAt(int slot, const std::string& value)
{
    return setAt(slot, value);
}
int CAnswerDataStream::SetAt(int slot, float value)
{
    return setAt(slot, value);
}
int CAnswerDataStream::SetAt(int slot, const platform::Variant& value)
{
    return setAt(slot, value);
}

int CAnswerDataStream::Append(std::int16_t value, int& slot)
{
    return append(value, slot);
}
int CAnswerDataStream::Append(std::int32_t value, int& slot)
{
    return append(value, slot);
}
int CAnswerDataStream::Append(const std::string& value, int& slot)
{
    return append(value, slot);
}
int CAnswerDataStream::Append(float value, int& slot)
{
    return append(value, slot);
}
int CAnswerDataStream::Append(const platform::Variant& value, int& slot)
{
    return append(value, slot);
}

int CAnswerDataStream::GetAt(int slot, CAnswerValue*& value) const
{
    // The caller gets a pointer to the object held by m_values, not a copy, and null together with
    // Corrupt when there is no such slot.
    value = m_values.GetAt(slot);
    return value != nullptr ? AnswerStoreResult::Ok : AnswerStoreResult::Corrupt;
}

int CAnswerDataStream::ClearSlot(int slot)
{
    // The slot is emptied, not removed, because the index refers to values by position and
    // removing one would shift all later slots.
    CAnswerValue* target = m_values.GetAt(slot);
    if (target == nullptr)
        return AnswerStoreResult::Corrupt;
    target->Clear();
    m_modified = true;
    return AnswerStoreResult::Ok;
}

void CAnswerDataStream::RemoveLast(int slot)
{
    // Any other slot is silently left alone. This undoes an Append whose index entry could not be
    // added.
    if (slot == m_values.GetSize() - 1) {
        m_values.RemoveLast();
        m_modified = true;
    }
}
