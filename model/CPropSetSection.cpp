// A section's properties, its dictionary and its stored form.
#include "model/CPropSetSection.h"

#include "platform/text/CaseMapping.h"

#include <algorithm>
#include <cstring>
#include <new>

using namespace PropertyValueForm;
using platform::SeekOrigin;

namespace {

// Stores a section as header, table and values, with offsets counted from the section's start.
// Writing and reading both use a clone of the stream that stays on the table while the main stream
// moves through the values. The dictionary is kept apart from the property list: names sit in a
// lower-cased map, and property 0 is only a placeholder that makes the writer emit them. Reading
// charges a shared budget and stops at the first piece that does not fit, keeping what was read
// until then.
std::string lowerCased(const std::string& name)
{
    std::string lower = name;
    for (char& c : lower)
        c = platform::toLower(c);
    return lower;
}

bool seekTo(platform::Stream& stream, std::uint64_t position)
{
    return platform::isSuccess(stream.seek(static_cast<std::int64_t>(position), SeekOrigin::Begin));
}

bool writeEntry(platform::Stream& stream, std::uint32_t id, const std::string& name)
{
    // The count includes the terminator while it fits: "abc" gives 4 bytes with one zero. A name
    // of 300 bytes is cut to 255 and has no terminator, which readDictionary accepts.
    const std::size_t count = std::min(name.size() + 1, CPropSetSection::LongestWrittenName);
    const std::string bytes = name.substr(0, count) + std::string(count - std::min(name.size(), count), '\0');
    return writeDword(stream, id) && writeDword(stream, static_cast<std::uint32_t>(count))
        && writeExact(stream, bytes.data(), count);
}

} // namespace

CPropSetSection::CPropSetSection(const FormatId& formatId) : m_formatId(formatId) {}

CPropSetItem* CPropSetSection::findItem(std::uint32_t id)
{
    // Gives the first match. SetProperty keeps ids unique, but ReadFromStream appends without
    // checking, so a later duplicate stays hidden behind the first.
    for (auto& item : m_properties) {
        if (item->GetID() == id)
            return item.get();
    }
    return nullptr;
}

const CPropSetItem* CPropSetSection::FindProperty(std::uint32_t id) const
{
    for (const auto& item : m_properties) {
        if (item->GetID() == id)
            return item.get();
    }
    return nullptr;
}

bool CPropSetSection::SetProperty(std::uint32_t id, const void* value, std::uint32_t type, std::size_t available)
{
    if (CPropSetItem* item = findItem(id)) {
        // The result of Set is dropped on purpose of the contract: a refused value still counts as
        // set, with the property left empty.
        item->Set(value, type, available);
        return true;
    }
    try {
        auto item = std::make_unique<CPropSetItem>(id);
        item->Set(value, type, available);
        // The item is complete before it joins the list, so running out of memory leaves both list
        // and count as they were.
        m_properties.push_back(std::move(item));
    } catch (const std::bad_alloc&) {
        return false;
    }
    ++m_propertyCount;
    return true;
}

const std::uint8_t* CPropSetSection::GetProperty(std::uint32_t id, std::size_t* size) const
{
    const CPropSetItem* item = FindProperty(id);
    return item != nullptr ? item->Get(size) : nullptr;
}

void CPropSetSection::RemoveProperty(std::uint32_t id)
{
    for (auto it = m_properties.begin(); it != m_properties.end(); ++it) {
        if ((*it)->GetID() == id) {
            m_properties.erase(it);
            if (m_propertyCount > 0)
                --m_propertyCount;
            return;
        }
    }
}

void CPropSetSection::RemoveAll()
{
    m_properties.clear();
    m_propertyCount = 0;
}

bool CPropSetSection::GetIdFromName(const std::string& name, std::uint32_t& id) const
{
    const auto found = m_names.find(lowerCased(name));
    if (found == m_names.end())
        return false;
    id = found->second;
    return true;
}

bool CPropSetSection::SetName(std::uint32_t id, const std::string& name)
{
    // An existing name keeps its old id, as emplace does not overwrite. Several names may share
    // one id.
    return m_names.emplace(lowerCased(name), id).second;
}

bool CPropSetSection::writeDictionary(platform::Stream& stream) const
{
    // The count is one more than the map holds, because the section name goes first as the entry
    // with id 0.
    if (!writeDword(stream, static_cast<std::uint32_t>(m_names.size() + 1)) || !writeEntry(stream, 0, m_sectionName))
        return false;
    for (const auto& [name, id] : m_names) {
        if (!writeEntry(stream, id, name))
            return false;
    }
    return true;
}

bool CPropSetSection::WriteToStream(platform::Stream& stream)
{
    // The dictionary needs a table entry, so a placeholder is appended if property 0 is missing.
    // Its own value is not written; the loop below calls writeDictionary in its place.
    if (findItem(0) == nullptr && !SetProperty(0, nullptr, PropertyType::Empty))
        return false;
    m_sectionSize = 0;
    m_propertyCount = static_cast<std::uint32_t>(m_properties.size());
    const std::uint64_t start = stream.position();
    // The size is still 0 here and only holds the place until the end is known.
    if (!writeDword(stream, m_sectionSize) || !writeDword(stream, m_propertyCount))
        return false;
    std::shared_ptr<platform::Stream> table;
    // The clone is taken right after the header, where the table begins, and the main stream skips
    // the table: with 3 properties the first value starts 32 bytes into the section.
    if (platform::isFailure(stream.clone(table)) || !seekTo(stream, start + 8 + 8ull * m_propertyCount))
        return false;
    for (const auto& item : m_properties) {
        const std::uint64_t position = stream.position();
        const bool written = item->GetID() == 0 ? writeDictionary(stream) : item->WriteToStream(stream);
        // The table entry follows its value, using the position noted before that value was
        // written.
        if (!written || !writeDword(*table, item->GetID())
            || !writeDword(*table, static_cast<std::uint32_t>(position - start)))
            return false;
    }
    table.reset();
    const std::uint64_t end = stream.position();
    m_sectionSize = static_cast<std::uint32_t>(end - start);
    // Goes back to fill in the real size, then returns to the end so that the next section does
    // not overwrite this one.
    return seekTo(stream, start) && writeDword(stream, m_sectionSize) && writeDword(stream, m_propertyCount)
        && seekTo(stream, end);
}

bool CPropSetSection::readDictionary(platform::Stream& stream, std::uint64_t end, ReadBudget& budget)
{
    std::uint32_t entries = 0;
    if (stream.position() + 4 > end || !budget.take(4) || !readDword(stream, entries))
        return false;
    // Each entry takes at least 8 bytes: the budget ends a count that lies.
    for (std::uint32_t i = 0; i < entries; ++i) {
        std::uint32_t id = 0;
        std::uint32_t count = 0;
        if (stream.position() + 8 > end || !budget.take(8) || !readDword(stream, id) || !readDword(stream, count))
            return false;
        // Checked before the string is allocated, so a false count costs no memory.
        if (count > LongestReadName || stream.position() + count > end || !budget.take(count))
            return false;
        std::string name(count, '\0');
        if (count > 0 && !readExact(stream, name.data(), count))
            return false;
        // Cuts the name at its first zero byte, which drops the counted terminator; a name without
        // one stays whole.
        name.resize(strnlen(name.c_str(), name.size()));
        // Only a leading entry with id 0 names the section. For names that repeat in lower case,
        // the first id stays.
        if (i == 0 && id == 0)
            m_sectionName = name;
        else
            SetName(id, name);
    }
    return true;
}

bool CPropSetSection::ReadFromStream(platform::Stream& stream, std::uint64_t setEnd, ReadBudget& budget)
{
    // Everything but the format identifier is reset, as that comes from the set's own table.
    m_properties.clear();
    m_names.clear();
    m_sectionName.clear();
    m_sectionSize = 0;
    m_propertyCount = 0;
    const std::uint64_t start = stream.position();
    if (start + 8 > setEnd || !budget.take(8) || !readDword(stream, m_sectionSize)
        || !readDword(stream, m_propertyCount))
        return false;
    // The section's own size bounds everything in it; a size or a count that
    // does not fit is a damaged set.
    const std::uint64_t end = start + m_sectionSize;
    // Header and table must fit the stated size: 2 properties need at least 24 bytes. The 64-bit
    // product keeps a huge count from wrapping past the test.
    if (m_sectionSize < 8 || end > setEnd || 8 + 8ull * m_propertyCount > m_sectionSize
        || !budget.take(8ull * m_propertyCount))
        return false;
    std::shared_ptr<platform::Stream> table;
    if (platform::isFailure(stream.clone(table)))
        return false;
    for (std::uint32_t i = 0; i < m_propertyCount; ++i) {
        std::uint32_t id = 0;
        std::uint32_t offset = 0;
        if (!readDword(*table, id) || !readDword(*table, offset))
            return false;
        // Offsets may come in any order, but each must lie inside the section.
        if (offset >= m_sectionSize || !seekTo(stream, start + offset))
            return false;
        if (id == 0) {
            if (!readDictionary(stream, end, budget))
                return false;
            // The dictionary does not become an item, yet the count read from the header includes
            // it. The two agree again once WriteToStream has added the placeholder and recounted.
            continue;
        }
        auto item = std::make_unique<CPropSetItem>(id);
        const CPropSetItem::ReadResult result = item->ReadFromStream(stream, end, budget);
        // Added before the result is checked, so a property of unsupported type stays in the list
        // with its id and type but no value.
        m_properties.push_back(std::move(item));
        if (result == CPropSetItem::ReadResult::Damaged)
            return false;
    }
    return true;
}
