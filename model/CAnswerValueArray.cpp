// The value list of one answer data stream and its stored form.
#include "model/CAnswerValueArray.h"

#include "model/AnswerValueFormat.h"
#include "platform/archive/CArchiveException.h"

#include <limits>

// Keeps values by position, so a slot number stays valid only while nothing before it is taken
// out; that is why values leave one by one only from the end. Store writes the slots in order, and
// Load appends in the same order, so slot numbers survive the round trip only when the list was
// empty before loading.
CAnswerValue* CAnswerValueArray::GetAt(int slot) const
{
    if (slot < 0 || slot >= GetSize())
        return nullptr;
    return m_values[slot].get();
}

int CAnswerValueArray::Add(std::unique_ptr<CAnswerValue> value)
{
    m_values.push_back(std::move(value));
    return GetSize() - 1;
}

void CAnswerValueArray::RemoveLast()
{
    if (!m_values.empty())
        m_values.pop_back();
}

void CAnswerValueArray::Store(platform::Archive& archive) const
{
    // The count is stored in 16 bits: 65536 values would be written as a count of 0.
    if (m_values.size() > std::numeric_limits<std::uint16_t>::max())
        throw platform::CArchiveException(platform::CArchiveException::generic, "too many values for one stream");
    archive.writeWord(static_cast<std::uint16_t>(m_values.size()));
    // A null element is written as an empty value, since skipping it would shift later slots and
    // break the count.
    static const platform::Variant empty;
    for (const auto& value : m_values)
        WriteAnswerValue(archive, value ? value->variant() : empty);
}

void CAnswerValueArray::Load(platform::Archive& archive)
{
    const std::uint16_t count = archive.readWord();
    // Every value takes at least its 2-byte type word.
    if (std::uint64_t(count) * 2 > archive.stream().length())
        throw platform::CArchiveException(platform::CArchiveException::endOfFile, "value count past the stream's end");
    m_values.reserve(m_values.size() + count);
    for (std::uint16_t i = 0; i < count; ++i) {
        // The value joins the list only once fully read, so an exception leaves the complete
        // values read so far and no partial one.
        auto value = std::make_unique<CAnswerValue>();
        ReadAnswerValue(archive, value->variant());
        m_values.push_back(std::move(value));
    }
}
